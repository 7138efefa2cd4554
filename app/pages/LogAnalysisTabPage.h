// The log-analysis page (TabSheet_LGA): the printer's log cards, one list per
// card, chosen through the browse target. The lists, count labels and sort
// states live in TLogAnalysisCore (core/listup/loganalysis/); the page shows
// them, forwards header clicks to the core's sort and marks its tab.
#pragma once

#include "listup/loganalysis/LogAnalysisCore.h"
#include "pages/SheetTabPage.h"

#include <array>
#include <string>

class TListUpModel;
class TParamPageHost;

class TLogAnalysisTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TLogAnalysisTabPage(TParamPageHost& host, QWidget* sheet);

    bool Offers(TPageOperation operation) const override;
    void ModelChanged(const TFunctionMenuLayout& layout) override;
    // The log cards the model has into LT_BrowseTgtComboBox, the first one shown.
    void FillLogBrowseTargetCombo(const std::string& modelName);
    // Shows the card of the chosen browse target.
    void LT_BrowseTgtComboBoxChange();
    // Column widths and the usage card's summary groups of the model; a fault
    // in one block is shown and the next block still runs.
    void SetLogAnalysisLayout(const std::string& modelName);

    // Empties the cards and the panel; received lays the panel out for data
    // from the printer.
    void Clear(bool received) override;
    // A header click on a card's list: the core sorts, the list and its status follow.
    void ListViewColumnClick(int card, int column);

    TLogAnalysisCore& Core() { return core_; }
    // Shows the core's lists, counts, sort labels and listed state.
    void ShowState();

private:
    TParamPageHost& paramHost_;
    TLogAnalysisCore core_;
    std::array<TListUpModel*, LOG_CARDS> models_{};
};
