// The adjustment listing of model code 86, two heads H1 and H2: rear and edge
// VR, the head ranks; the UniD, BiD and Ccw tables of three speed and drive
// mode groups in three rows (the BiD lines with their offset bytes); then
// margins, the mode settings and the servo gains of 320 and 380.
#include "listup/adjust/AdjustFamilies.h"

#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustTwoHeadScheme.h"

#include <vector>

namespace AdjustFamily86 {

// Rows -#1- to -#3- add 0 to 2 to every ID of a group; the groups are listed in this order.
const TModeGroupScheme kTables = {
    {{1100, "320 VSD1"}, {1000, "380 VSD3"}, {1050, "320 VSD4"}},
    {{0, " -#1- = "}, {1, " -#2- = "}, {2, " -#3- = "}},
    1,
    true,
};

const std::vector<TAdjustBuilderFrame::TServoSpeed> kServoSpeeds = {{320, 200}, {380, 272}};

}  // namespace AdjustFamily86

bool ListUpFamily86(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize, [](const TAdjustBuilderFrame& frame) {
        frame.AppendVrGainLines();
        frame.AppendHeadRankLines();
        AppendModeGroupTables(frame, AdjustFamily86::kTables);
        frame.AppendMarginLines(25000);
        frame.AppendCompanyCodeLine();
        frame.AppendMaintenanceChoiceLines();
        frame.AppendServoTable(TAdjustBuilderFrame::ServoSpeedRows(AdjustFamily86::kServoSpeeds));
    });
}
