// The user types of model family 30 (model codes 30 and 31): media name,
// print mode, the paper-feed adjustment, vacuum fan, drop size and, from
// firmware 1.05 on with a head-select printer, the head. Firmware before 1.05
// lists the older layout without the adjust-print item.
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupItemTable.h"
#include "listup/setup/UserTypeLineWriter.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily30 {

using V = TUserTypeValue;

const char* const kPrintModes[] = {"Mode 1", "Mode 2", "Mode 3", "Mode 4",  "Mode 5",  "Mode 6",
                                   "Mode 7", "Mode 8", "Mode 9", "Mode10", "Mode11", "Mode12"};
const char* const kVacuumFan[] = {"Low", "Normal", "High", "Off"};
const char* const kDropSize[] = {"Normal", "Large"};
const char* const kHeadSelect[] = {"Head1", "Head2"};

constexpr int kNewerFirmware = 105;
constexpr int kHeadSelectRecord = 30535;  // 2 or 3: the printer selects heads

enum : uint32_t {
    kNewerLayout = 1u << 0,
    kHeadSelectLine = 1u << 1,
};

// The micro adjustment is kept per print mode (record 31700 + i): mode 0 in
// 32150 + i, 1 to 5 in 32100 + i, 6 and 7 in 32050 + i, 8 and 9 in 32000 + i,
// 10 on in 32100 + i. Without a print mode, 32100 + i.
int MicroAdjustRecord(const TSetupBuilderFrame& frame, int index)
{
    struct TModeBase {
        uint64_t LastMode;
        int Base;
    };
    static const TModeBase kBases[] = {{0, 32150}, {5, 32100}, {7, 32050}, {9, 32000}};
    int base = 32100;
    if (const auto mode = frame.ReadMenuNumber(31700 + index, 1))
        for (const TModeBase& row : kBases)
            if (*mode <= row.LastMode) {
                base = row.Base;
                break;
            }
    return base + index;
}

// The media name is labelled as setup item 0 (SetupItemTable.h).
const TUserTypeLine kLines[] = {
    {.Level = 0, .Label = "", .Value = V::Text, .Base = 31950, .Size = 11, .WithItemLabel = true},
    {1, "Print Mode   = ", V::Option, 31700, 1, kPrintModes},
    {1, "Adjust Print", V::None, 0, 0, {}, kNewerLayout},
    {1, "PF Length      "},
    {2, "Initial Adj.Print"},
    {2, "Initial Adjust = ", V::InitialAdjust, 31550, 2, {}, 0, {31500}},
    {2, "Confirm Adj.Print"},
    {2, "Micro Adj. Print "},
    {.Level = 2, .Label = "Micro Adjust   = ", .Value = V::MicroPulse, .Size = 2, .RecordOf = MicroAdjustRecord},
    {1, "Vacuum Fan   = ", V::Option, 31350, 1, kVacuumFan},
    {1, "DropSize     = ", V::Option, 31750, 1, kDropSize},
    {1, "HeadSelect   = ", V::Option, 31800, 1, kHeadSelect, kHeadSelectLine},
};

const std::span<const TUserTypeLine> kTables[] = {kLines};

}  // namespace UserTypeFamily30

void ListUpUserTypeFamily30(TSetupListFrame& page, int, int index, TSetupLineSink& memo)
{
    using namespace UserTypeFamily30;
    const TSetupBuilderFrame frame(page);
    uint32_t recordId = 0, size = 0;
    std::string mediaTypeLabel;
    if (!GetSetupItem(0, recordId, size, mediaTypeLabel))
        return;
    TUserTypeLineWriter writer(frame, index, memo);
    writer.ItemLabel = mediaTypeLabel;
    if (frame.FirmwareNumber() >= kNewerFirmware) {
        writer.Open |= kNewerLayout;
        const auto heads = frame.ReadMenuNumber(kHeadSelectRecord, 1);
        if (heads && (*heads == 2 || *heads == 3))
            writer.Open |= kHeadSelectLine;
    }
    writer.Write(UserTypeFamily30Tables());
}

TUserTypeTables UserTypeFamily30Tables()
{
    return UserTypeFamily30::kTables;
}
