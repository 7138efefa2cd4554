#include "SampleFunctionFiles.h"

#include "ListUpRecords.h"
#include "SampleErrorLog.h"
#include "SampleHistory.h"
#include "SampleSpeedRipple.h"
#include "SampleWaveforms.h"

#include "common/BigEndian.h"
#include "firmware/FwCtrlInstallKind.h"
#include "mainform/FunctionMenuLayout.h"
#include "medianame/MediaNameRules.h"
#include "models/MachineTypeRecord.h"

#include <algorithm>
#include <cstdio>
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

// A moment of the history as the printer's texts begin a line: "YYYY/MM/DD hh:mm ".
std::string Stamp(const TCivilDate& today, const TSampleMoment& at)
{
    const TCivilDate day = at.Day(today);
    char text[24];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d ", static_cast<int>(day.Year),
                  static_cast<int>(day.Month), static_cast<int>(day.Day), at.Hour, at.Minute);
    return text;
}

// The maintenance pieces: the printer's own texts, which the tool saves and
// bundles without reading them, on the days of its history: the maintenance
// log's, the last firmware update (the main firmware to the version it runs)
// and the second head replacement (head 1 again on a model of one head).
std::vector<TSampleFile> MaintenancePieces(const std::string& serial, const std::string& firmware, int heads,
                                           const TCivilDate& today)
{
    using namespace SampleHistory;
    const char* const done[] = {"Head cleaning (normal)", "Wiper replaced", "Pump tube replaced",
                                "Head cleaning (strong)"};
    static_assert(std::size(done) == kMaintenance.size());
    std::string log = "Serial No. " + serial + "\r\n";
    for (size_t k = 0; k < kMaintenance.size(); ++k)
        log += Stamp(today, kMaintenance[k]) + done[k] + "\r\n";
    const std::string history = Stamp(today, kFirmwareUpdates.back()) + "Main F/W 1.12 -> " + firmware + "\r\n" +
                                Stamp(today, kSubFirmwareUpdate) + "Sub F/W 1.03 -> 1.05\r\n" +
                                Stamp(today, kSecondHeadReplaced) + "Head " + (heads > 1 ? "2" : "1") +
                                " replaced\r\n";
    return {
        {"maintlog.txt", Text(log)},
        {"gethistory", Text(history)},
        {"getparam", Text("HeadHeight=2\r\nPrintMode=1\r\nCleaningInterval=120\r\nDryTime=30\r\n")},
    };
}

}  // namespace SampleFunctionFiles

void AddFunctionFiles(const TFunctionMenuLayout& layout, const TModelData& data, const std::string& serial,
                      const std::string& firmware, const TCivilDate& today, std::vector<TSampleFile>& files)
{
    using namespace SampleFunctionFiles;
    const std::string& model = layout.ModelName;
    files.push_back({"errlog.hst", SampleErrorLog(model, today)});
    if (Shows(layout, "RPL"))
        files.push_back({"speed.rpl", SampleSpeedRipple(model, serial, firmware, today)});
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
        for (TSampleFile& piece : MaintenancePieces(serial, firmware, std::atoi(data.HeadCount.c_str()), today))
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
