// The menu-setup list of series 20 to 22 (model codes 90 to 99): bracketed
// sections between rules, the current user type's media setup after the
// origin, the print mode's records at their base plus the print-mode number,
// the ink amounts of the series-21 models, the motor and head lives; then
// every user type of the model into the user-type memo.
#include "listup/setup/MenuSetupSeries20.h"

#include "common/BigEndian.h"
#include "listup/AdjustModelNumbers.h"
#include "listup/adjust/AdjustBuilderFrame.h"  // kSeparatorLine, the rule of the adjustment lists
#include "listup/setup/MenuSetupBlocks.h"
#include "listup/setup/MenuSetupRules.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupValueTexts.h"
#include "settings/ModelData.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>

namespace MenuSetupSeries20 {

const char* const kPrintMode[] = {"PrintMode1", "PrintMode2", "PrintMode3", "PrintMode4",
                                  "PrintMode1", "PrintMode2", "PrintMode3", "PrintMode4"};
const char* const kCondition[] = {"180x180",   "360x180",   "360x270",   "diag360",   "360x360",   "360x540",
                                  "720x360",   "360x720",   "diag720",   "720x720",   "180x360",   "540x540",
                                  "1080x540",  "540x1080",  "diag1080",  "1080x1080", "1440x720",  "720x1440",
                                  "diag1440",  "1440x1440", "2160x1080", "1080x2160", "diag2160",  "2160x2160",
                                  "2880x1440", "1440x2880", "diag2880",  "2880x2880"};
// Index 1 is never mapped to.
const char* const kInterlace[] = {"Off", nullptr, "2pass", "2passVariable", "4pass", "4passVariable"};
const char* const kPriority[] = {"Quality", "Speed"};
const char* const kDirection[] = {"UniDir", "BiDir"};
const char* const kEffect[] = {"None1",   "None2",   "None3",   "None4",   "Wave1",    "Wave2",   "Fuzz1",
                               "Fuzz2",   "Fine&W1", "Fine&W2", "Fine&W3", "Fine&W4", "nozzle A", "nozzle B"};
const char* const kImageResolution[] = {"180dpi", "300dpi",  "360dpi",  "540dpi",  "600dpi", "720dpi",
                                        "1080dpi", "1200dpi", "1440dpi", "2160dpi", "2880dpi"};
const char* const kBlackSubstitution[] = {"No", "Yes"};
const char* const kMirror[] = {"Off", "X On", "Y On", "XY On"};
const char* const kRollSet[] = {" Disable", " Roll1", " Roll2", " Roll3"};
const char* const kInterfaceMode[] = {"Centronics", "Bi Centro"};
const char* const kWriteMode[] = {"Off", "Write･Prn", "Write>Prn", "WriteOnly"};
const char* const kPaperDetection[] = {"On", "Off"};
const char* const kFlushing[] = {"Off", "Left", "Both"};
const char* const kTakeUpUnit[] = {"Off", "Outside", "Inside"};
const char* const kLoadUnit[] = {"Inside", "Outside"};

// How a line shows its record; a missing record leaves the label alone.
enum class TValue : uint8_t {
    None,          // the label alone: rules, section names, headings
    Option,        // List's name of the unsigned value
    SignedOption,  // List's name of the signed value; past the list its decimal
    Signed,        // the signed value, then Unit
    Unsigned,      // the unsigned value, then Unit
    Tenths,        // the signed value in tenths ("-0.5"), then Unit
    Padded,        // the signed value in at least six digits, zero-filled, then Unit
};

struct TLine {
    const char* Label;
    TValue Value = TValue::None;
    int Record = 0;  // the print-mode lines add the print-mode number
    int Size = 1;
    TOptionList List{};
    const char* Unit = "";
};

const TLine kOriginLines[] = {
    {kSeparatorLine},
    {"[Origin Setup]"},
    {" PF(Length)  = ", TValue::Padded, 36907, 4, {}, "mm"},
    {" CR(Width)   = ", TValue::Padded, 36908, 4, {}, "mm"},
    {kSeparatorLine},
};

// After the condition and interlace lines, at base + print mode.
const TLine kPrintModeLines[] = {
    {" Priority    = ", TValue::SignedOption, 36060, 1, kPriority},
    {" Direction   = ", TValue::SignedOption, 36050, 1, kDirection},
    {" RepeatPrn"},
    {"  Count      = ", TValue::Signed, 36090},
    {"  Int.Time   = ", TValue::Tenths, 36100, 1, {}, "sec"},
    {" Effect      = ", TValue::SignedOption, 36110, 1, kEffect},
};

const TLine kCommandLines[] = {
    {kSeparatorLine},
    {"[Command Setup]"},
    {" ImageReso.  = ", TValue::SignedOption, 36506, 1, kImageResolution},
    {" OnlineTimer = ", TValue::Unsigned, 36507, 2, {}, "sec"},
    {kSeparatorLine},
    {"[Layout Setup]"},
    {" Joint       = ", TValue::Option, 36814, 1, OffOnNames},
    {" JointMargin = ", TValue::Unsigned, 36815, 1, {}, "mm"},
    {kSeparatorLine},
    {"[Function]"},
    {" CMY->BLACK  = ", TValue::Option, 36905, 1, kBlackSubstitution},
    {" Mirror      = ", TValue::Option, 36901, 1, kMirror},
    {kSeparatorLine},
    {"[RollSet]"},
};

const TLine kCentronicsLines[] = {
    {kSeparatorLine},
    {"[Centronics]"},
    {" Mode        = ", TValue::Option, 30300, 1, kInterfaceMode},
    {kSeparatorLine},
    {"[Network]"},
};

const TLine kUtilityLines[] = {
    {kSeparatorLine},
    {"[FileMng.]"},
    {" WriteMode   = ", TValue::Option, 30504, 1, kWriteMode},
    {kSeparatorLine},
    {"[Utility]"},
    {" ErrorDisplay= ", TValue::Option, 30500, 1, OffOnNames},
    {" PaperDet.   = ", TValue::Option, 30505, 1, kPaperDetection},
    {" Flushing    = ", TValue::Option, 30513, 1, kFlushing},
    {" TakeUpUnit  = ", TValue::Option, 30507, 1, kTakeUpUnit},
    {" LoadUnit    = ", TValue::Option, 30508, 1, kLoadUnit},
    {" NegPress    = ", TValue::Tenths, 30509, 1, {}, "kpa"},
    {" PaperSlant  = ", TValue::Option, 30512, 1, OffOnNames},
    {" ModePrint   = ", TValue::Option, 30516, 1, OffOnNames},
    {kSeparatorLine},
};

std::string ValueText(const TSetupBuilderFrame& frame, const TLine& line, int record)
{
    if (line.Value == TValue::None)
        return {};
    const auto value = frame.ReadMenuNumber(record, line.Size);
    if (!value)
        return {};
    const int64_t s = SignExtend(*value, static_cast<size_t>(line.Size));
    switch (line.Value) {
    case TValue::Option:
        return GetOptionName(line.List, *value);
    case TValue::SignedOption:
        return GetOptionName(line.List, static_cast<uint64_t>(s), std::to_string(s));
    case TValue::Signed:
        return std::to_string(s) + line.Unit;
    case TValue::Unsigned:
        return std::to_string(*value) + line.Unit;
    case TValue::Tenths:
        return TenthsText(s, line.Unit);
    case TValue::Padded: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%06lld", static_cast<long long>(s));
        return buf + std::string(line.Unit);
    }
    case TValue::None:
        break;
    }
    return {};
}

// The lines in order; base is added to every record (the print-mode number).
void WriteLines(const TSetupBuilderFrame& frame, std::span<const TLine> lines, int base = 0)
{
    for (const TLine& line : lines)
        frame.AddSetupLine(line.Label + ValueText(frame, line, line.Record + base));
}

void WritePrintMode(const TSetupBuilderFrame& frame)
{
    frame.AddSetupLine(kSeparatorLine);
    frame.AddSetupLine("[Print Mode]");
    const auto number = frame.ReadMenuNumber(36000, 1);
    const int pm = number ? static_cast<int>(*number) : 0;
    frame.AddSetupLine(" PrintMode   = " + (number ? GetOptionName(kPrintMode, *number) : std::string()));

    const auto resolution = frame.ReadMenuNumber(36040 + pm, 1);
    const auto layout = frame.ReadMenuNumber(36070 + pm, 1);
    std::string condition;
    if (resolution && layout)
        condition = kCondition[GetConditionIndexSeries20(static_cast<uint8_t>(*resolution),
                                                         static_cast<uint8_t>(*layout))];
    frame.AddSetupLine(" Condition   = " + condition);

    const auto interlace = frame.ReadMenuNumber(36030 + pm, 1);
    frame.AddSetupLine(" InterLace   = " +
                       (interlace ? GetOptionName(kInterlace, GetInterlaceIndexSeries20(
                                                                  static_cast<uint8_t>(*interlace), 0))
                                  : std::string()));
    WriteLines(frame, kPrintModeLines, pm);
}

// The roll set's name, and for a set roll its remaining length in metres.
// Without the roll-set record the name line is empty and no length follows.
void WriteRollSet(const TSetupBuilderFrame& frame)
{
    const auto rollSet = frame.ReadMenuNumber(36200, 1);
    frame.AddSetupLine(rollSet ? GetOptionName(kRollSet, *rollSet) : std::string());
    if (!rollSet || *rollSet == 0)
        return;
    const auto millimetres = frame.ReadMenuNumber(36210 + static_cast<int>(*rollSet), 4);
    frame.AddSetupLine(millimetres ? " Length      = " + std::to_string(*millimetres / 1000) + "m" : std::string());
}

struct TLabelledRecord {
    const char* Label;
    int Record;
};

// The series-21 models (by their serial tags) count their ink in picolitres.
const char* const kInkStatusTags[] = {"XL3", "XKC", "XYF"};
const TLabelledRecord kInkLines[] = {{" K:", 400}, {" C:", 401}, {" c:", 402},
                                     {" M:", 403}, {" m:", 404}, {" Y:", 405}};

void WriteInkStatus(const TSetupBuilderFrame& frame, const std::string& serial)
{
    const std::string tag = serial.substr(0, 3);
    if (std::none_of(std::begin(kInkStatusTags), std::end(kInkStatusTags),
                     [&](const char* t) { return tag == t; }))
        return;
    frame.AddSetupLine("[InkStatus]");
    for (const TLabelledRecord& line : kInkLines) {
        std::string value;
        if (const auto picolitres = frame.ReadMenuSigned(line.Record, 8)) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%04lldml", static_cast<long long>(*picolitres / 1000000000));
            value = buf;
        }
        frame.AddSetupLine(line.Label + value);
    }
    frame.AddSetupLine(kSeparatorLine);
}

const TLabelledRecord kMotorLines[] = {
    {" CR Motor Life       :  ", 10023}, {" PF Motor Life       :  ", 10024}, {" Lever Motor Life    :  ", 10020},
    {" HeadU/D Motor Life  :  ", 10019}, {" Takeup Motor Life   :  ", 10029}, {" Send Motor Life     :  ", 10027},
};

// A head's life: the sum of five 8-byte counters from Record on.
const TLabelledRecord kFourHeadLines[] = {
    {" Black Head Life     :  ", 11004},
    {" Cyan Head Life      :  ", 11504},
    {" Magenta Head Life   :  ", 12004},
    {" Yellow Head Life    :  ", 12504},
};
const TLabelledRecord kSixHeadLines[] = {
    {" Black Head Life     :  ", 10504},   {" Cyan Head Life      :  ", 11004},
    {" L.Cyan Head Life    :  ", 11504},   {" Magenta Head Life   :  ", 12004},
    {" L.Magenta Head Life :  ", 12504},   {" Yellow Head Life    :  ", 13004},
};

std::string RightAligned(std::string text, size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

void WriteMaintenance(const TSetupBuilderFrame& frame, int headCount)
{
    frame.AddSetupLine("[Maintenance]");
    for (const TLabelledRecord& line : kMotorLines) {
        const auto life = frame.ReadMenuSigned(line.Record, 4);
        frame.AddSetupLine(line.Label + (life ? RightAligned(std::to_string(*life), 20) : std::string()));
    }
    std::span<const TLabelledRecord> heads;
    if (headCount == 4)
        heads = kFourHeadLines;
    else if (headCount == 6)
        heads = kSixHeadLines;
    for (const TLabelledRecord& line : heads) {
        // Five signed 8-byte counters cannot overflow 128 bits.
        __int128 sum = 0;
        for (int k = 0; k < 5; ++k)
            if (const auto counter = frame.ReadMenuSigned(line.Record + k, 8))
                sum += *counter;
        frame.AddSetupLine(line.Label + RightAligned(DecimalText(sum), 20));
    }
    frame.AddSetupLine(kSeparatorLine);
}

}  // namespace MenuSetupSeries20

uint8_t GetConditionIndexSeries20(uint8_t resolution, uint8_t layout)
{
    // By resolution code: the index of layouts 0 to 3, then of any other layout.
    static const std::array<std::array<uint8_t, 5>, 8> rows = {{
        {0, 1, 10, 3, 0},
        {4, 6, 7, 8, 4},
        {11, 12, 13, 14, 11},
        {9, 16, 17, 18, 9},
        {15, 20, 21, 22, 15},
        {19, 24, 25, 26, 19},
        {23, 23, 23, 23, 23},
        {27, 27, 27, 27, 27},
    }};
    if (resolution == 1 && layout == 32)
        return 2;
    if (resolution == 1 && layout == 33)
        return 5;
    const auto& row = rows[resolution < rows.size() ? resolution : 1];
    return row[layout < 4 ? layout : 4];
}

uint8_t GetInterlaceIndexSeries20(uint8_t interlace, uint8_t variant)
{
    if (interlace == 4)
        return variant == 2 ? 3 : 2;
    if (interlace == 7)
        return variant == 2 ? 5 : 4;
    return 0;
}

bool ListUpMenuSeries20(TSetupListFrame& page)
{
    using namespace MenuSetupSeries20;
    const TModelData* listed = page.ListedModel();
    if (!listed)
        return false;
    const TAdjustModelNumbers model = AdjustModelNumbersOf(*listed);
    const TSetupBuilderFrame frame(page);
    const auto serial = frame.Records().ReadText(model.SerialRecordId, model.SerialRecordSize);
    if (!serial)
        return false;

    WriteLines(frame, kOriginLines);
    if (const auto userType = frame.ReadMenuNumber(kSeries20UserTypeRecord, 1))
        ListUpUserTypeSeries20(page, model.ModelCode, static_cast<int>(*userType), page.SetupMemo);
    WritePrintMode(frame);
    WriteLines(frame, kCommandLines);
    WriteRollSet(frame);
    WriteLines(frame, kCentronicsLines);
    ListUpNetworkItems(frame, MenuSetupVariant::Series20, model.ModelCode);
    WriteLines(frame, kUtilityLines);
    WriteInkStatus(frame, *serial);
    WriteMaintenance(frame, ListedHeadCount(page));

    for (int i = 0; i < listed->MediaNameCount; ++i)
        page.ListUpUserType(model.ModelCode, i, page.UserTypeMemo, false);
    return true;
}
