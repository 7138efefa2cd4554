// Record-format files: any bytes load or are refused with the load error.
#include "QuietPrompt.h"
#include "param/ZufFormatData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    try {
        const TZUFFormatData d(std::vector<uint8_t>(data, data + size), "fuzz.cfg");
        if (!d.Formats.empty())
            (void)d.FindFormat(d.Formats.front().ID);
    } catch (const TFileReadError&) {
    }
    return 0;
}
