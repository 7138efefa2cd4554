#include "pages/DischargeWaveFormEditTabPage.h"

TDischargeWaveFormEditTabPage::TDischargeWaveFormEditTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "WE_", {}, false)
{
}
