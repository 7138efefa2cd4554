// Text-to-bytes conversions, date parsing and the scrambler on arbitrary input:
// bad text must throw the documented errors, leave the destination untouched,
// and the scrambler must round-trip.
#include "common/ByteConv.h"
#include "common/Scrambler.h"
#include "listup/DateText.h"

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int n = data[0] % 12;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (auto conv : {HexTextToBytes, DecTextToBytes, TextToBytes}) {
        TBytes dest(static_cast<size_t>(n), 0xA5);
        try {
            conv(dest.begin(), text, n);
        } catch (const std::invalid_argument&) {
            if (dest != TBytes(static_cast<size_t>(n), 0xA5))
                std::abort();
        } catch (const std::out_of_range&) {
            if (dest != TBytes(static_cast<size_t>(n), 0xA5))
                std::abort();
        }
    }
    try {
        ParseDateTimeText(text);
    } catch (const std::invalid_argument&) {
    }
    NormalizeDateText(text);
    InsertThousandsSeparators(text);

    TBytes mix(data, data + std::min<size_t>(size, 4));
    TBytes bytes(data, data + size);
    const TBytes original = bytes;
    try {
        ScrambleFileData(mix, bytes);
        UnscrambleFileData(mix, bytes);
        if (bytes != original)
            std::abort();
    } catch (const std::out_of_range&) {
        if (mix.size() >= 4 || bytes != original)
            std::abort();
    }
    return 0;
}
