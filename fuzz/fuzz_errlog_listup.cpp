// Error-log images: any bytes go through the header check and the list-up of
// both formats and every table without a crash. The first byte chooses the
// model and the language, the rest is the image.
#include "listup/errorlog/ErrorLogListUp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const models[] = {"IWL-7563CG", "KX-7512", "OQ-1", "LX-1", "-"};
    if (size == 0)
        return 0;
    const std::string model = models[data[0] % 5];
    const bool japanese = data[0] & 0x80;
    const std::vector<uint8_t> image(data + 1, data + size);
    int version = 0;
    CheckErrorLogHeader(image, version);
    TListUpTable table(ErrorLogColumns());
    // A body read as both formats, whatever the header says.
    for (int v : {version, 1, 2}) {
        ListUpErrorLog(image, v, model, japanese, table);
        for (size_t r = 0; r < table.RowCount(); ++r)
            if (table.Row(r).size() != 6)
                __builtin_trap();
    }
    return 0;
}
