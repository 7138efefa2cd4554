#include "SampleFunctionFiles.h"

#include "ListUpRecords.h"
#include "SampleErrorLog.h"
#include "SampleSpeedRipple.h"
#include "SampleWaveforms.h"

#include "common/BigEndian.h"
#include "firmware/FwCtrlInstallKind.h"
#include "mainform/FunctionMenuLayout.h"
#include "medianame/MediaNameRules.h"
#include "models/MachineTypeRecord.h"

#include <algorithm>
#include <cstdlib>

namespace SampleFunctionFiles {

// Whether the model shows the page tab, or offers the side-menu entry.
bool Shows(const TFunctionMenuLayout& layout, const char* tab)
{
    const TTabLayout* t = layout.PageTab(tab);
    return t && t->Shown;
}
bool Offers(const TFunctionMenuLayout& layout, const char* entry)
{
    const TMenuEntryLayout* e = layout.Entry(entry);
    return e && e->Offered;
}

std::vector<uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The maintenance pieces: the printer's own texts, which the tool saves and
// bundles without reading them.
std::vector<TSampleFile> MaintenancePieces(const std::string& serial)
{
    return {
        {"maintlog.txt", Text("Serial No. " + serial + "\r\n"
                              "2025/03/14 09:20 Head cleaning (normal)\r\n"
                              "2025/06/02 15:41 Wiper replaced\r\n"
                              "2025/09/19 11:07 Pump tube replaced\r\n"
                              "2026/01/08 10:32 Head cleaning (strong)\r\n")},
        {"gethistory", Text("2025/01/20 10:02 Main F/W 1.12 -> 1.14\r\n"
                            "2025/01/20 10:09 Sub F/W 1.03 -> 1.05\r\n"
                            "2025/08/11 14:55 Head 1 replaced\r\n")},
        {"getparam", Text("HeadHeight=2\r\nPrintMode=1\r\nCleaningInterval=120\r\nDryTime=30\r\n")},
    };
}

}  // namespace SampleFunctionFiles

void AddFunctionFiles(const TFunctionMenuLayout& layout, const TModelData& data, const std::string& serial,
                      const std::string& firmware, std::vector<TSampleFile>& files)
{
    using namespace SampleFunctionFiles;
    const std::string& model = layout.ModelName;
    files.push_back({"errlog.hst", SampleErrorLog(model)});
    if (Shows(layout, "RPL"))
        files.push_back({"speed.rpl", SampleSpeedRipple(model, serial, firmware)});
    if (Shows(layout, "DWE"))
        for (TSampleFile& wave : SampleWaveforms(std::atoi(data.HeadCount.c_str())))
            files.push_back(std::move(wave));

    // The sub boards answer their module IDs as the model's machine-type row names them.
    const TMachineTypeRecord machines;
    uint32_t sub1 = 0, sub2 = 0;
    machines.GetSubCtrlModuleIds(model, sub1, sub2);
    const bool family = layout.FamilyHandlers;
    if (!family && (sub1 || sub2))
        files.push_back({"OrvikHModuleId", Be32Bytes(sub1 ? sub1 : sub2)});
    const uint32_t subBoard = machines.GetRx210ModuleId(model);
    if (subBoard == kBoardBlowerHeater)
        files.push_back({"OrvikRModuleId", Be32Bytes(subBoard)});
    else if (FindLedCtrlInstallKind(subBoard))
        files.push_back({"OrvikMModuleId", Be32Bytes(subBoard)});

    const bool bundle = Offers(layout, "GetJbGlpm");
    if (family || bundle)
        files.push_back({"serialnum", ZeroFilledText(serial, 16)});
    if (bundle)
        for (TSampleFile& piece : MaintenancePieces(serial))
            files.push_back(std::move(piece));
}

void AddFunctionRecords(const TFunctionMenuLayout& layout, const TModelData& data, TParamRecordList& records)
{
    const auto held = [&records](uint16_t id) {
        return std::find_if(records.begin(), records.end(), [id](const TParamRecord& r) { return r.ID == id; });
    };
    const auto add = [&](uint16_t id, std::vector<uint8_t> bytes) {
        if (held(id) == records.end())
            records.push_back({id, std::move(bytes)});
    };
    const TMediaNameGroup* group = FindMediaNameGroup(data.MediaNameCount);
    if (SampleFunctionFiles::Offers(layout, "MediaTypeEdit") && group && data.MediaRecordNumber != 0) {
        // The names' language is set; the rotary bank where the printer keeps it selected.
        if (data.MediaNameCount == 16)
            add(kLanguageFlagRecord, {1});
        uint8_t rotary = 0;
        if (ReadsRotaryFlag(data.MediaNameCount, data.ModelNumber))
            if (const auto flag = held(kRotaryFlagRecord); flag != records.end() && !flag->Data.empty())
                rotary = flag->Data[0];
        const uint16_t first = FirstNameRecordId(data.MediaRecordNumber, rotary);
        for (int i = 0; i < group->NameCount; ++i) {
            std::vector<uint8_t> name(static_cast<size_t>(group->DesignLength) + 1, 0);
            NameToRecordData(DefaultName(*group, i), name);
            add(static_cast<uint16_t>(first + i), std::move(name));
        }
    }
    std::sort(records.begin(), records.end(), [](const TParamRecord& a, const TParamRecord& b) { return a.ID < b.ID; });
}
