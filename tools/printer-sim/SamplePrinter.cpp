#include "SamplePrinter.h"

#include "SampleFirmware.h"
#include "SampleFunctionFiles.h"
#include "SampleFolder.h"
#include "SamplePrinterReport.h"
#include "SampleRecords.h"
#include "SampleStatusReport.h"

#include "common/BigEndian.h"
#include "common/Cp932.h"
#include "common/FileBytes.h"
#include "listup/InkTables.h"
#include "listup/RecordFetch.h"
#include "listup/ValueFormat.h"
#include "listup/adjust/AdjustDispatch.h"
#include "listup/adjust/AdjustParamCore.h"
#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupInfoCore.h"
#include "listup/setup/SetupPageOps.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "monitor/MonitorCodeTables.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <system_error>

namespace SamplePrinter {

// The listings that choose the records answer their boxes silently.
class TQuietPrompt final : public TUserPrompt {
public:
    TQuietPrompt() : previous_(SetUserPrompt(this)) {}
    ~TQuietPrompt() override { SetUserPrompt(previous_); }
    TQuietPrompt(const TQuietPrompt&) = delete;
    TQuietPrompt& operator=(const TQuietPrompt&) = delete;
    int MessageBox(const TMessageBoxRequest& request) override { return SafeDefaultAnswer(request.flags); }
    bool FileDialog(const TFileDialogRequest&, std::string&) override { return false; }

private:
    TUserPrompt* previous_;
};

// The serial number: the model's tag, destination "A" after a three-letter
// tag, six digits.
std::string SerialNumber(const std::string& tag)
{
    return tag + (tag.size() == 3 ? "A" : "") + "123456";
}

// The ink of the sample (SampleInkOf).
struct TSampleInk {
    uint8_t Code;      // of the model's ink list, as the information panels read it
    uint8_t ChipKind;  // the smart chips' ink kind
};

// The main board's MAC address, in its board-dependent data.
const std::vector<uint8_t> kBoardId = {0x00, 0x12, 0x34, 0x56, 0x78, 0x9A};

// The ink kind of the smart chips (GetInkKindName) that an ink of an ink
// list names: the kind of its name, or of its name after "KX-" ("KX-PAK7",
// "KX-TIQ"), ZORE for its products ZORE7 and KX-ZORE7; 0 for none.
uint8_t ChipInkKindOf(const std::string& ink)
{
    if (ink == "ZORE7" || ink == "KX-ZORE7")
        return kSampleChipInkKind;
    for (int code = 1; code <= 255; ++code) {
        std::string kind;
        GetInkKindName(code, kind);
        if (kind != "-" && (ink == kind || ink == "KX-" + kind))
            return static_cast<uint8_t>(code);
    }
    return 0;
}

// The model's ink, one ink that every page names: the code the information
// panels read (255, unset, for a model without an ink list) and the ink kind
// of its smart chips. Of its ink list, the inks that the list of the model its
// module ID names (whose name the Error History, Monitoring and Panel
// information pages read the records by) names alike: ZORE's product, whose
// ink the chips hold, else the first that names an ink kind of the chips,
// which they hold then; where none names one (the README names the models),
// the first, with the chips ZORE; the first of the list where none is alike.
TSampleInk SampleInkOf(const std::string& name, const TModelData& data)
{
    const auto inks = InkList(data.InkTableNo);
    if (inks.empty())
        return {255, kSampleChipInkKind};
    const TMachineTypeRecord machines;
    const TModelDefineRow* idModel = FindModelDefine(machines.GetNameByModuleId(machines.GetModuleIdByName(name), 1));
    std::vector<TCodeNameRow> alike;
    for (const TCodeNameRow& ink : inks)
        if (!idModel || LookupInkName(ink.code, idModel->inkListNumber) == ink.name)
            alike.push_back(ink);
    if (alike.empty())
        return {inks.front().code, kSampleChipInkKind};
    for (const bool zore : {true, false})
        for (const TCodeNameRow& ink : alike) {
            const uint8_t kind = ChipInkKindOf(ink.name);
            if (kind != 0 && (!zore || kind == kSampleChipInkKind))
                return {ink.code, kind};
        }
    return {alike.front().code, kSampleChipInkKind};
}

// The models whose ink-kind switching log names ink products, by the log's builder.
const char* const kInkProductModels[] = {"IWL-7563CG", "IWL-7593CG", "IWL-7593DG", "IWL-7593DGN", "IWL-7593Q"};

// The facts of the model that the sample's values follow (ListUpRecords.h):
// its ink (SampleInkOf), its rank code type its head type; and the
// printer's present: its colour configuration, its firmware, its board and
// its date.
TSampleModel SampleModelOf(const std::string& name, const TModelData& data, const std::string& serial,
                           const TSampleFirmware& firmware, const TCivilDate& today)
{
    TSampleModel model;
    model.ModelCode = data.ModelNumber;
    model.HeadCount = std::max(1, std::atoi(data.HeadCount.c_str()));
    model.HeadMask = std::atoi(data.HeadMask.c_str());
    model.InkSlots = std::atoi(data.InkSlotCount.c_str());
    const TSampleInk ink = SampleInkOf(name, data);
    model.InkCode = ink.Code;
    model.ChipInkKind = ink.ChipKind;
    model.HeadRankSize = std::atoi(data.HeadRankSize.c_str());
    model.RankCodeType = std::atoi(data.HeadKind.c_str());
    const uint32_t config = SampleColorConfig(name, data, serial);
    model.Colours = PanelColourCount(name, config);
    model.ChipColours = SampleChipColours(data, static_cast<int32_t>(config), serial);
    model.InkProducts = std::find(std::begin(kInkProductModels), std::end(kInkProductModels), name) !=
                        std::end(kInkProductModels);
    model.MainVersion = firmware.Main;
    model.SubVersion = firmware.Sub;
    model.BoardVersion = firmware.Sub.empty() ? firmware.SecondSub : std::string();
    model.ModuleId = TMachineTypeRecord().GetModuleIdByName(name);
    model.BoardId = kBoardId;
    model.Today = today;
    return model;
}

// The serial number and the model code, and the records the list pages'
// information panel reads for the model (operating time, FPGA and DIGA
// versions, colour and ink, print area).
void HoldPanelRecords(TSampleRecords& records, const std::string& model, const TModelData& data,
                      const TSampleModel& facts, const std::string& serial)
{
    records.Hold(static_cast<uint16_t>(std::atoi(data.SerialRecordId.c_str())),
                 ZeroFilledText(serial, static_cast<size_t>(std::atoi(data.SerialRecordSize.c_str()))));
    const TMachineTypeRecord machines;
    const int codeRecord = std::atoi(data.ModelCodeRecordId.c_str());
    if (codeRecord != 0) {
        const uint32_t board = machines.GetBoardGroup(machines.GetModuleIdByName(model));
        records.Hold(static_cast<uint16_t>(codeRecord), Be32Bytes((board << 16) | machines.GetModelCodeByName(model)));
    }
    std::vector<uint8_t> hours;
    for (uint32_t minutes : {52380u, 8450u, 1320u}) {
        const std::vector<uint8_t> word = Be32Bytes(minutes);
        hours.insert(hours.end(), word.begin(), word.end());
    }
    const uint8_t ink = facts.InkCode;
    records.Offer(REC_OPERATING_TIME, hours);
    records.Offer(REC_FPGA_VERSION, {0x00, 0x67});
    records.Offer(REC_DIGA_VERSION, {0x15});
    records.Offer(REC_TOTAL_PRINT_AREA, Be32Bytes(1234567));
    records.Offer(REC_COLOR_CODE_BQ, {kSampleBqColourCode});
    records.Offer(REC_COLOR_CONFIG, Be32Bytes(SampleColorConfig(model, data, serial)));
    records.Offer(REC_INK_TYPE, {ink});
    records.Offer(REC_INK_TYPE_KX7512, {0, 0, 0, ink});
    const TRecordFetch fetch = records.Fetch();
    FormatOperatingTime(fetch);
    FormatFpgaVersion(fetch);
    FormatDigaVersion(fetch);
    FormatTotalPrintArea(fetch);
    FormatColorType(fetch, model);
    FormatInkType(fetch, model);
}

// The first model code that a builder of the dispatch lists: a family's group
// in the record tables is named after it ("ListUpFamily41" holds the records
// of the codes 41, 46, 69 and 72).
template <typename Builder>
int FamilyCode(Builder builderOf, int code)
{
    int first = 0;
    while (first < code && builderOf(first) != builderOf(code))
        ++first;
    return first;
}

// The groups of the record tables that the model's adjustment and setup
// builders read, the adjustment's first.
std::vector<std::string> ModelGroups(int series, int code)
{
    std::vector<std::string> groups;
    if (series == 20 || series == 21)
        groups = {"ListUpSeries20", "ListUpMenuSeries20"};
    else if (series == 22)
        groups = {"ListUpSeries22", "ListUpSeries20", "ListUpMenuSeries20"};
    else if (series == 23)
        groups = {"ListUpSeries23", "ListUpMenuSeries23"};
    else {
        groups.push_back(AdjustBuilderOf(code) == ListUpDefault
                             ? "ListUpDefault"
                             : "ListUpFamily" + std::to_string(FamilyCode(AdjustBuilderOf, code)));
        groups.push_back(MenuSetupBuilderOf(code) == ListUpMenuDefault
                             ? "ListUpMenuDefault"
                             : "ListUpMenuFamily" + std::to_string(FamilyCode(MenuSetupBuilderOf, code)));
    }
    const auto userTypes = [](int c, bool rotary) { return UserTypeRowOf(c, rotary).Builder; };
    const TUserTypeBuilder normal = userTypes(code, false);
    const std::string family =
        normal == ListUpUserTypeDefault    ? "ListUpUserTypeDefault"
        : normal == ListUpUserTypeSeries20 ? "ListUpUserTypeSeries20"
        : normal == ListUpUserTypeSeries23 ? "ListUpUserTypeSeries23"
                                           : "ListUpUserTypeFamily" +
                                                 std::to_string(FamilyCode([&](int c) { return userTypes(c, false); }, code));
    groups.push_back(family);
    if (userTypes(code, true) != normal)
        groups.push_back(family + "Rotary");
    return groups;
}

// Runs the model's adjustment and setup listings over the records, so that
// they hold what the builders read at the sizes they read.
void ListModel(TSampleRecords& records, TZUFIniFile& settings, const std::string& model)
{
    const TQuietPrompt quiet;
    const int series = TPrinterInfoRecord().GetSeriesCode(model);
    TZUFParamData set;
    TAdjustParamCore adjust(settings, set);
    adjust.Snapshot = records.Snapshot();
    adjust.ModelName = model;
    ListUpBySeries(adjust, series, ADJUST_MODE_RECEIVED);

    // The rotary user types are listed when the printer holds the rotary record.
    set.Records = records.Records();
    uint8_t rotary = 0;
    TSetupInfoCore setup(settings, set, rotary);
    rotary = SetupRotaryFlag(setup, model, false);
    setup.Snapshot = records.Snapshot();
    setup.ModelName = model;
    ListUpSetupBySeries(setup, series, SETUP_MODE_RECEIVED);
}

// The models of the refusal of an unknown name: one series a line, in series
// order, its models in table order; a series that does not fit in a line of
// WrappedWords goes on in the next line under its first model.
std::string ModelList()
{
    std::map<int, std::vector<std::string>> bySeries;
    const TPrinterInfoRecord info;
    for (const std::string& name : SampleModelNames())
        bySeries[info.GetSeriesCode(name)].push_back(name);
    std::string text;
    for (const auto& [series, names] : bySeries) {
        char head[16];
        std::snprintf(head, sizeof head, "  series %2d:", series);
        text += WrappedWords(head, names) + "\n";
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

// The panel frame: the model's name and "READY" in the LCD, the first lamp lit,
// the cursor off. The LCD's 20 characters end in zeros after a name of fewer
// than 8 characters.
std::vector<uint8_t> PanelFrame(const std::string& model)
{
    std::vector<uint8_t> frame(128, 0);
    const std::string lcd = (model + "      ").substr(0, 14) + "READY ";
    std::copy(lcd.begin(), lcd.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(lcd.size(), 20)),
              frame.begin() + 16);
    for (size_t led = 0; led < 6; ++led)
        frame[112 + led] = led == 0 ? 0 : 1;
    frame[120] = 1;
    frame[122] = 1;
    return frame;
}

}  // namespace SamplePrinter

std::vector<std::string> SampleModelNames()
{
    std::vector<std::string> names;
    for (const TModelDefineRow& row : ModelDefineTable())
        if (TMachineTypeRecord().GetModuleIdByName(row.modelName) != 0)
            names.push_back(row.modelName);
    return names;
}

bool SamplePrinterFiles(const std::string& model, const TCivilDate& today, std::vector<TSampleFile>& files)
{
    using namespace SamplePrinter;
    files.clear();
    const TMachineTypeRecord machines;
    const uint32_t moduleId = machines.GetModuleIdByName(model);
    TMemorySettingsStore store;
    TZUFIniFile settings(store);
    const TModelData* data = FindModelDefine(model) && moduleId != 0 ? settings.FindModel(model) : nullptr;
    if (!data)
        return false;
    settings.CurrentModelName = model;
    settings.CurrentModel = *data;

    const std::string serial = SerialNumber(machines.GetSerialTagByName(model));
    const TSampleFirmware firmware = SampleFirmwareOf(model);
    const TSampleModel facts = SampleModelOf(model, *data, serial, firmware, today);
    TSampleRecords records(facts, ModelGroups(TPrinterInfoRecord().GetSeriesCode(model), data->ModelNumber));
    HoldPanelRecords(records, model, *data, facts, serial);
    ListModel(records, settings, model);
    TZUFParamData set;
    TParamRecordList list = records.Records();
    const TFunctionMenuLayout layout = BuildFunctionMenuLayout(settings);
    AddFunctionRecords(layout, *data, list);
    size_t size = 1024;
    for (const TParamRecord& r : list)
        size += r.Data.size() + 4;
    set.InitHeader(static_cast<uint32_t>(size), {"", data->OsMagic, data->InitMark, data->SystemName});
    set.Records = std::move(list);
    if (!set.BuildImage())
        return false;

    std::vector<uint8_t> board = Be32Bytes(moduleId);
    board.insert(board.end(), facts.BoardId.begin(), facts.BoardId.end());
    board.resize(16, 0);
    files = {
        {"OrvikModuleId", Be32Bytes(moduleId)},
        {"BoardDependent", board},
        {"Ope.mod", {'P', 'R'}},
        {"inst.iq", InstIqFile(firmware)},
        {"param.prm", set.Image},
        {"Sys.rpt", SamplePrinterReport(*data, TRecordView(set.Records), serial, firmware, today, facts.ChipInkKind)},
        {"PnlDt", PanelFrame(model)},
    };
    AddFunctionFiles(layout, *data, serial, firmware.Main, today, files);
    return true;
}

std::vector<uint8_t> SamplePrinterFile(const std::string& model, const TCivilDate& today, const std::string& name)
{
    std::vector<TSampleFile> files;
    SamplePrinterFiles(model, today, files);
    for (TSampleFile& file : files)
        if (file.Name == name)
            return std::move(file.Bytes);
    return {};
}

std::string WrappedWords(const std::string& head, const std::vector<std::string>& words)
{
    // 79 columns, so that an 80-column terminal breaks no line.
    constexpr size_t kColumns = 79;
    std::string text, line = head;
    for (const std::string& word : words) {
        if (line.size() > head.size() && line.size() + 1 + word.size() > kColumns) {
            text += line + "\n";
            line.assign(head.size(), ' ');
        }
        line += " " + word;
    }
    return text + line;
}

std::string UnknownModelText(const std::string& model)
{
    return "no model \"" + EscapedText(model) + "\" in the model table";
}

std::string EscapedText(const std::string& text)
{
    std::string shown;
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = Utf8CharLength(text, pos);
        const auto byte = static_cast<unsigned char>(text[pos]);
        const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[pos + 1]) < 0xA0;
        if (length == 0 || c1 || byte < 0x20 || byte == 0x7F) {
            for (size_t i = pos; i < pos + std::max<size_t>(length, 1); ++i) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i]));
                shown += escaped;
            }
        } else {
            if (byte == '\\' || byte == '"')
                shown += '\\';
            shown.append(text, pos, length);
        }
        pos += std::max<size_t>(length, 1);
    }
    return shown;
}

int WriteSamplePrinter(const std::string& model, const TCivilDate& today, const std::filesystem::path& folder,
                       std::string& error, const TSampleFileWriter& write, std::filesystem::path* resolved)
{
    using namespace SamplePrinter;
    std::vector<TSampleFile> files;
    if (!SamplePrinterFiles(model, today, files)) {
        error = UnknownModelText(model) + "; one of:\n" + ModelList();
        return 2;
    }
    TSampleFolder made;
    const auto show = [](const std::filesystem::path& path) { return EscapedText(path.string()); };
    if (!made.Make(folder, show, error))
        return 2;
    for (const TSampleFile& file : files) {
        std::error_code reason;
        if (!made.Write(file.Name, file.Bytes, write, reason)) {
            error = "cannot write " + show(folder / file.Name) + ": " + reason.message();
            made.TakeBack();
            return 2;
        }
    }
    made.Finish();
    if (resolved)
        *resolved = made.Resolved();
    return 0;
}
