// The speed-ripple page (TabSheet_RPL): the printer's speed-ripple data as
// text. The page builds its sheet; its receive, open and save come with the
// speed-ripple data.
#pragma once

#include "pages/SheetTabPage.h"

class TSpeedRippleInfoTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TSpeedRippleInfoTabPage(TPageHost& host, QWidget* sheet);
};
