// The lines of a setup list (one memo of the page), in the order the builders
// add them, as UTF-8 texts that the page shows and saves. A builder's own texts
// are UTF-8 already; a text read from the printer (8-bit, code page 932) is
// converted where it enters a line (Cp932TextToUtf8). A text holding CR LF or
// LF becomes one line per part.
#pragma once

#include <string>
#include <vector>

class TSetupLineSink {
public:
    void Add(const std::string& text);
    void Clear() { lines_.clear(); }
    bool Empty() const { return lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};
