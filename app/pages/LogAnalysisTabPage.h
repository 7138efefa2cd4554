// The log-analysis page (TabSheet_LGA): the printer's log cards, one list per
// card, chosen through the browse target. The page builds its sheet, the
// browse targets of the current model and the model's column layout; the
// card builders, receive, open and save come with the log analysis.
#pragma once

#include "pages/SheetTabPage.h"

#include <string>

class TLogAnalysisTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TLogAnalysisTabPage(TPageHost& host, QWidget* sheet);

    void ModelChanged(const TFunctionMenuLayout& layout) override;
    // The log cards the model has into LT_BrowseTgtComboBox, the first one shown.
    void FillLogBrowseTargetCombo(const std::string& modelName);
    // Shows the card of the chosen browse target.
    void LT_BrowseTgtComboBoxChange();
    // Column widths and the usage card's summary groups of the model; a fault
    // in one block is shown and the next block still runs.
    void SetLogAnalysisLayout(const std::string& modelName);
};
