// Speed-ripple blocks: any bytes are checked without a crash. Inputs whose
// first byte is odd are made into blocks of the right size, magic and sum, so
// the decoder runs to its end.
#include "QuietPrompt.h"
#include "param/ZufRippleData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    TZUFRippleData r;
    r.RawBlock.assign(data, data + size);
    if (size > 0 && (data[0] & 1)) {
        r.RawBlock.resize(TZUFRippleData::BlockSize, 0);
        r.RawBlock[0] = 'S', r.RawBlock[1] = 'R', r.RawBlock[2] = 'M', r.RawBlock[3] = 'E';
        uint32_t sum = 0;
        for (size_t i = 0; i < r.RawBlock.size(); ++i)
            if (i < 4 || i >= 8)
                sum += r.RawBlock[i];
        for (int i = 0; i < 4; ++i)
            r.RawBlock[4 + i] = static_cast<uint8_t>(sum >> (24 - 8 * i));
    }
    r.Parse();
    return 0;
}
