// Parameter image reader: any bytes are refused or read without a crash, and a
// read image builds back into an image that reads to the same records.
#include "QuietPrompt.h"
#include "param/ZufParamData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    const TZUFParamData::TModelTexts model{"KX-7512", "josL", "OrvikNvm", "QUILN"};
    TZUFParamData set;
    set.Image.assign(data, data + size);
    if (!set.Parse(model))
        return 0;
    if (set.ImageSize != size || !set.BuildImage())
        std::abort();
    TZUFParamData back;
    back.Image = set.Image;
    if (!back.Parse(model) || back.Records.size() != set.Records.size())
        std::abort();
    for (size_t i = 0; i < set.Records.size(); ++i)
        if (back.Records[i].ID != set.Records[i].ID || back.Records[i].Data != set.Records[i].Data)
            std::abort();
    return 0;
}
