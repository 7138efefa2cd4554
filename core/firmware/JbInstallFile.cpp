#include "firmware/JbInstallFile.h"

#include "firmware/FwImageEdit.h"
#include "firmware/FwImageFormat.h"
#include "firmware/FwInstallFunction.h"


namespace {

constexpr const char* kKz234Y = "KZ-234Y";
constexpr size_t kJbHeaderSize = 16;

}  // namespace

bool IsJbInstallModel(const std::string& modelName)
{
    return modelName == kKz234Y || modelName == "KX-212JB_100V" || modelName == "KX-212JB_200V" ||
           modelName == "KX-216JB_100V" || modelName == "KX-216JB_200V";
}

TJbPrinterFiles GetJbPrinterFiles(const std::string& modelName)
{
    if (modelName == kKz234Y)
        return {"edbpanel.apk", "eengine1.ctl", "eengine2.ctl", "esubcont.scb"};
    return {"g4cpanel.apk", "rengine1.ctl", "rengine2.ctl", "msubcont.scb"};
}

std::vector<uint8_t> FwKindBytes(uint32_t kind)
{
    std::vector<uint8_t> b(4);
    WriteBe32(b.data(), kind);
    return b;
}

int CheckPanelAppFile(const std::vector<uint8_t>& file, uint32_t modelModuleId, std::vector<uint8_t>& data)
{
    if (file.size() >= kJbHeaderSize && file.size() == uint64_t(ReadBe32(&file[8])) + kJbHeaderSize) {
        if (ReadBe32(&file[0]) != modelModuleId)
            return 1916;
        data.assign(file.begin() + kJbHeaderSize, file.end());
    } else {
        data = file;
    }
    return data.empty() ? kJbNoData : 0;
}

int SplitEngineCtlFile(const std::vector<uint8_t>& file, uint32_t modelSubCtrlId, std::vector<uint8_t>& part1,
                       std::vector<uint8_t>& part2)
{
    if (file.size() < kJbHeaderSize)
        return 1918;
    const uint64_t n1 = ReadBe32(&file[8]);
    const uint64_t n2 = ReadBe32(&file[12]);
    if (file.size() != kJbHeaderSize + n1 + n2 || n1 == 0 || n2 == 0)
        return 1918;
    if (ReadBe32(&file[0]) != modelSubCtrlId)
        return 1919;
    part1.assign(file.begin() + kJbHeaderSize, file.begin() + long(kJbHeaderSize + n1));
    part2.assign(file.begin() + long(kJbHeaderSize + n1), file.end());
    return 0;
}

int CheckSubCtrlFile(const std::vector<uint8_t>& file, uint32_t modelSubCtrlBoardId, std::vector<uint8_t>& image,
                     int& parseResult)
{
    fwf_binary_record record;
    parseResult = TFwInstallFunction::ParseInstallFile(file, record);
    if (parseResult != fwimage::kParseOk)
        return 1921;
    if (ModuleFamily(RecordModuleId(record)) != modelSubCtrlBoardId)
        return 1922;
    image = file;
    if (record.image_type == fwimage::kImageWithTrailer)
        DropImageTrailer(image);
    return 0;
}
