#include "common/SecretText.h"

void WipeMemory(void* data, std::size_t size)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        p[i] = 0;
}

void WipeText(std::string& text)
{
    // The whole capacity: a shorter text may have followed a longer one.
    WipeMemory(text.data(), text.capacity());
    text.clear();
}

TSecretText& TSecretText::operator=(const TSecretText& other)
{
    if (this != &other)
        Assign(other.text_);
    return *this;
}

void TSecretText::Assign(std::string_view text)
{
    // Wipe first, then copy: assigning in place could move the old text to
    // new storage and free the old without wiping it.
    WipeText(text_);
    text_.reserve(text.size());
    text_.assign(text);
}
