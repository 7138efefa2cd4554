// The panel-information page (TabSheet_PNR): the printer's stored panel
// pictures. The page builds its sheet and keeps its LCD and LED controls in
// arrays by number; its receive, open and drawing come with the panel
// information.
#pragma once

#include "pages/SheetTabPage.h"

#include <vector>

class QLabel;

class TPanelInfoTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TPanelInfoTabPage(TPageHost& host, QWidget* sheet);

    // The pictures stay hidden until the page holds data.
    void ModelChanged(const TFunctionMenuLayout& layout) override;

    // The LCD cells, cursors and LEDs of the two panel kinds, by number from 1.
    std::vector<QLabel*> LcdLabels, LcdCursors, G2LcdLabels, G2LcdCursors;
    std::vector<QWidget*> LedShapes;
};
