// Feeds arbitrary bytes to the language-file reader and looks texts up in what
// it read: the reader and the lookup must never crash or read out of bounds,
// and the program's indexed lookup must give what the scan of the lines gives.
#include "lang/CharSet.h"
#include "lang/MessageIndex.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto lines = std::make_shared<TLineList>();
    if (!TCharSet::LoadResourceData(data, size, *lines))
        return 0;
    const TMessageIndex index(lines);
    const auto lookUp = [&](int id, int column) {
        std::string scanned, indexed;
        TCharSet::GetText(*lines, id, scanned, column);
        index.GetText(id, indexed, column);
        if (scanned != indexed)
            std::abort();
    };
    // The first stored byte picks the column, the second and third a message ID.
    const int column = size > 0 ? data[0] % 16 : 1;
    const int id = size > 2 ? ((data[1] << 8) | data[2]) % 2100 : 0;
    lookUp(id, column);
    for (int known : {0, 1, 2, 731, 1706, 2037})
        lookUp(known, 2);
    return 0;
}
