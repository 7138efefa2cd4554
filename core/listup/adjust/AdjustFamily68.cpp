// The listing of model codes 68 and 71: two heads, 320 and 400 cps, drive
// modes VSD2 to VSD4, rows -#1- and -#2- in every table. No line depends on
// the firmware.
#include "listup/adjust/AdjustFamilies.h"

#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustTwoHeadScheme.h"

bool ListUpFamily68(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize, [](const TAdjustBuilderFrame& frame) {
        frame.AppendVrGainLines();
        frame.AppendHeadRankLines();
        frame.AppendMaintUnitLine();
        AppendModeGroupTables(frame, TTwoHeadFamily::Family68);
        frame.AppendMarginLines(25000);
        frame.AppendCompanyCodeLine();
        frame.AppendMaintenanceChoiceLines();
        frame.AppendChoiceLine(kHeadOverheatSetting);
        AppendTwoHeadServoTable(frame);
    });
}
