// Wiping of memory that held a secret (the member password), so that a freed
// buffer does not keep it. The writes go through a volatile pointer, which the
// compiler may not drop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Overwrites size bytes at data with zeros.
void WipeMemory(void* data, std::size_t size);
// Overwrites the whole storage of text with zeros and empties it.
void WipeText(std::string& text);

// A text that wipes its storage when it is replaced or destroyed.
class TSecretText {
public:
    TSecretText() = default;
    explicit TSecretText(std::string_view text) : text_(text) {}
    TSecretText(const TSecretText& other) : text_(other.text_) {}
    TSecretText& operator=(const TSecretText& other);
    ~TSecretText() { WipeText(text_); }

    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }
    void Assign(std::string_view text);
    void Clear() { WipeText(text_); }

private:
    std::string text_;
};
