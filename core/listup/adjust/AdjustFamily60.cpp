// The listing of model codes 60 and 70: two heads, 320 and 400 cps, drive
// modes VSD2 to VSD4, one row per table; eccentricity and paper-gap lines, the
// LED pointer, and two settings of main firmware 1.02 and later.
#include "listup/adjust/AdjustFamilies.h"

#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustTwoHeadScheme.h"

namespace AdjustFamily60 {

// The paper gap at the nominal height, in hundredths of a millimetre.
constexpr int kPaperGapNominal = 400;
// The first main firmware with the pump and paper-gap type settings.
constexpr int kFirmwareWithPumpSettings = 102;

// "PG Adjust 17.5mm/1.5mm": record 288 as its distance from the nominal gap, then record 287;
// a missing record leaves its side empty, the " / " stands always.
std::string PaperGapText(const TRecordView& records)
{
    const std::optional<int32_t> high = records.ReadBigEndianInt(288, 4);
    const std::optional<int32_t> low = records.ReadBigEndianInt(287, 4);
    return (high ? SignedHundredthsMmText(int64_t{kPaperGapNominal} - *high) : std::string()) + " / " +
           (low ? SignedHundredthsMmText(*low) : std::string());
}

}  // namespace AdjustFamily60

bool ListUpFamily60(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize, [](const TAdjustBuilderFrame& frame) {
        frame.AppendVrGainLines();
        frame.AppendHeadRankLines();
        frame.AddAdjustLine("Eccentricity Ofst/Adj = " + frame.EccentricityText());
        frame.AddAdjustLine("PG Adjust 17.5mm/1.5mm= " + AdjustFamily60::PaperGapText(frame.Records()));
        frame.AppendMaintUnitLine();
        AppendModeGroupTables(frame, TTwoHeadFamily::Family60);
        frame.AppendMarginLines(kBottomRecord18Margins);
        frame.AppendLedPointerLine("LED Pointer(X)        = ", 291);
        frame.AppendLedPointerLine("LED Pointer(Y)        = ", 292);
        frame.AppendCompanyCodeLine();
        frame.AppendMaintenanceChoiceLines();
        frame.AppendChoiceLine(kHeadOverheatSetting);
        if (frame.FirmwareNumber() >= AdjustFamily60::kFirmwareWithPumpSettings) {
            frame.AppendChoiceLine("Cpump                 = ", 10079, 4, {"PumpA", "PumpB"});
            frame.AppendChoiceLine("PG Param Type         = ", 113, 4, {"unknown", "TypeA", "TypeB"});
        }
        AppendTwoHeadServoTable(frame);
    });
}
