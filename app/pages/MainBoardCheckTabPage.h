// The main-board check page (TabSheet_MBC): the five-step inspection of a
// replaced main board, with its board serial number, options and history.
// The page builds its sheet and resets it at each model change; its steps come
// with the main-board check. Its buttons have handlers of their own, so it has
// no shared tool-bar commands.
#pragma once

#include "pages/SheetTabPage.h"

class TMainBoardCheckTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TMainBoardCheckTabPage(TPageHost& host, QWidget* sheet);

    // Fixed texts, the first step ready and the others waiting, the options
    // and the hold cleared.
    void ModelChanged(const TFunctionMenuLayout& layout) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
