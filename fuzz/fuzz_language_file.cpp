// Feeds arbitrary bytes to the language-file reader and looks texts up in what
// it read: the reader and the lookup must never crash or read out of bounds.
#include "lang/CharSet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TLineList lines;
    if (!TCharSet::LoadResourceData(data, size, lines))
        return 0;
    // The first stored byte picks the column, the second and third a message ID.
    const int column = size > 0 ? data[0] % 16 : 1;
    const int id = size > 2 ? ((data[1] << 8) | data[2]) % 2100 : 0;
    std::string text;
    TCharSet::GetText(lines, id, text, column);
    for (int known : {0, 1, 2, 731, 1706, 2037})
        TCharSet::GetText(lines, known, text, 2);
    return 0;
}
