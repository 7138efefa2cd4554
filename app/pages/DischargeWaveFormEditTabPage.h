// The waveform editor page (TabSheet_DWE): the ejection waveform files. The
// page owns its sheet; its editor and its own tool bar come with the waveform
// editing, so it has no shared tool-bar commands.
#pragma once

#include "pages/SheetTabPage.h"

class TDischargeWaveFormEditTabPage : public TSheetTabPage {
public:
    TDischargeWaveFormEditTabPage(TPageHost& host, QWidget* sheet);
};
