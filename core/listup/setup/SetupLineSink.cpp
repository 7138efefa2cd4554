/*
 * Splits each added text at its line feeds and appends the parts in order.
 */
#include "listup/setup/SetupLineSink.h"

void TSetupLineSink::Add(const std::string& text)
{
    size_t start = 0;
    for (;;) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            // Text after the last LF is also kept when empty: "A\n" gives "A" and "".
            lines_.push_back(text.substr(start));
            return;
        }
        size_t end = lf;
        if (end > start && text[end - 1] == '\r')
            --end;
        lines_.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
}
