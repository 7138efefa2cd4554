// The log-analysis page (TabSheet_LGA): the printer's log cards, one list per
// card, chosen through the browse target, and the information panel about the
// data. The lists, count labels, sort states and panel values live in
// TLogAnalysisCore (core/listup/loganalysis/); receive, open, save and clear
// run in core (LogAnalysisPageOps.h). The page shows what they leave,
// forwards header clicks to the core's sort and marks its tab.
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
    void Recv() override;
    void Open(const std::string& path) override;
    void Save() override;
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
    // Shows the core's lists, counts, sort labels, card selector, panel and listed state.
    void ShowState();

private:
    // The core's card names into the selector, the first one shown, when they changed.
    void ShowBrowseTargets();

    TParamPageHost& paramHost_;
    TLogAnalysisCore core_;
    std::array<TListUpModel*, LOG_CARDS> models_{};
    int shownFill_ = -1;  // the core's selector fill the combo box shows
};
