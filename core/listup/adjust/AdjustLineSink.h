// The lines of an adjustment listing, in the order the builder adds them. A
// builder composes each line as an 8-bit text (code page 932) and adds it once
// complete; the sink keeps it as UTF-8, which the page shows and saves.
#pragma once

#include <string>
#include <vector>

class TAdjustLineSink {
public:
    // One line, converted from code page 932. A byte the code page does not map
    // shows as "?"; the line is never dropped.
    void Add(const std::string& text8);
    void Clear() { lines_.clear(); }
    bool Empty() const { return lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};
