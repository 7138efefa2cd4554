#include "param/IntText.h"

#include "common/IntegerText.h"

#include <stdexcept>

namespace {

// Record IDs and record-format fields are stricter than the general reading:
// no leading blank and no bare "x" prefix ("x1" is no record ID).
bool OutsideRecordSyntax(const std::string& text)
{
    if (text.empty())
        return false;
    if (text[0] == ' ' || text[0] == '\t')
        return true;
    const size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    return i < text.size() && (text[i] == 'x' || text[i] == 'X');
}

}  // namespace

bool TryStrToInt(const std::string& text, int32_t& value)
{
    int64_t v = 0;
    if (OutsideRecordSyntax(text) || !TryReadInteger(text, 32, v))
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t StrToInt(const std::string& text)
{
    int32_t v = 0;
    if (!TryStrToInt(text, v))
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    return v;
}
