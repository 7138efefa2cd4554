// The maintenance bundle reader on arbitrary bundles: the input is taken as a
// clear form, given the tag and a matching sum and stored, so that the reader
// gets past its first checks to the piece lengths. It must never read outside
// the data, and a bundle it accepts without trailing bytes must come back
// byte for byte from the writer.
#include "common/Scrambler.h"
#include "functions/GlpmBundle.h"

#include <cstdlib>

namespace {

// The bytes the reader skips hold what the writer puts there.
bool AllFillersMatch(const std::vector<uint8_t>& clear)
{
    if (clear[14] != 0xFF)
        return false;
    for (size_t i = kGlpmSerialOffset + kGlpmSerialSize; i < kGlpmHeaderSize; ++i)
        if (clear[i] != 0xFF)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> clear(data, data + size);
    if (clear.size() >= 8) {
        clear[4] = 'G';
        clear[5] = 'L';
        clear[6] = 'P';
        clear[7] = '1';
    }
    if (clear.size() > kGlpmSumOffset)
        clear[kGlpmSumOffset] = GlpmCheckSum(clear);
    std::vector<uint8_t> stored = clear;
    if (stored.size() >= 4) {
        std::vector<uint8_t> body(stored.begin() + 4, stored.end());
        ScrambleFileData(std::vector<uint8_t>(stored.begin(), stored.begin() + 4), body);
        std::copy(body.begin(), body.end(), stored.begin() + 4);
    }
    TGlpmBundle bundle;
    if (DecodeGlpmBundle(stored, bundle) != TGlpmReadResult::Ok)
        return 0;
    size_t used = kGlpmHeaderSize;
    for (const auto& piece : bundle.Pieces)
        used += 4 + piece.size();
    if (used > stored.size())
        std::abort();
    if (used == stored.size() && AllFillersMatch(clear)) {
        const TGlpmKey key = {clear[0], clear[1], clear[2], clear[3]};
        if (EncodeGlpmBundle(bundle, key) != stored)
            std::abort();
    }
    return 0;
}
