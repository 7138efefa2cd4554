// The error-history page (TabSheet_ELR): the printer's error history as a
// list. The page builds its sheet; its receive, open, save and list come with
// the error history.
#pragma once

#include "pages/SheetTabPage.h"

class TErrorLogTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TErrorLogTabPage(TPageHost& host, QWidget* sheet);
};
