#include "config/WholeNumber.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

bool ReadWholeNumber(const std::string& text, int& value)
{
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    if (b == e)
        return false;
    const std::string part = text.substr(b, e - b);
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(part.c_str(), &end, 10);
    if (errno != 0 || end == part.c_str() || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}
