// Feeds arbitrary bytes to the firmware install image parser: it must give a
// result code, never read outside the image and never walk for long.
#include "firmware/FwInstallFunction.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> image(data, data + size);
    fwf_binary_record record;
    const int result = TFwInstallFunction::ParseInstallFile(image, record);
    if (result < 0 || result > 5 || record.module_id.size() != 4 || record.version_text.size() != 4)
        std::abort();
    if (result == 0 && record.image_type != 1 && record.image_type != 2)
        std::abort();
    return 0;
}
