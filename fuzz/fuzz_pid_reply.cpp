// Single-record replies: any bytes give a result code without a crash, and a
// reply that reads builds back into a put stream of the same length.
#include "QuietPrompt.h"
#include "param/ZufParamData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    TZUFParamData set;
    set.Image.assign(data, data + size);
    const int quiet = set.ParsePidReply(false);
    set.Records.clear();
    const int shown = set.ParsePidReply(true);
    if (quiet != shown || shown < -3 || shown > 0)
        std::abort();
    if (shown == 0 && (set.ImageSize != size || !set.BuildPidImage() || set.Image.size() != size))
        std::abort();
    return 0;
}
