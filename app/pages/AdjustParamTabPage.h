// The adjustment-parameter page (TabSheet_APR): the printer's adjustment
// parameters listed for reference. The page builds its sheet; its receive,
// open, save and list-ups come with the adjustment parameters.
#pragma once

#include "pages/SheetTabPage.h"

class TAdjustParamTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TAdjustParamTabPage(TPageHost& host, QWidget* sheet);
};
