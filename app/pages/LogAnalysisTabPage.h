// The log-analysis page (TabSheet_LGA): the printer's log cards, one list per
// card, chosen through the browse target, and the information panel about the
// data. The lists with their captions and hidden columns, the count labels,
// the usage card's count groups, the head-replacement card's check boxes, the
// sort states and panel values live in TLogAnalysisCore
// (core/listup/loganalysis/); receive, open, save and clear run in core
// (LogAnalysisPageOps.h). The page shows what they leave, forwards header
// clicks to the core's sort and check-box changes to the core, and marks its tab.
#pragma once

#include "listup/loganalysis/LogAnalysisCore.h"
#include "pages/SheetTabPage.h"

#include <array>
#include <string>
#include <vector>

class QTreeView;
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
    // The lists' captions as the main window's text setter gives them.
    void SetTexts() override;
    void ModelChanged(const TFunctionMenuLayout& layout) override;
    // The log cards the model has into LT_BrowseTgtComboBox, the first one shown.
    void FillLogBrowseTargetCombo(const std::string& modelName);
    // Shows the card of the chosen browse target.
    void LT_BrowseTgtComboBoxChange();
    // The model's layout in the core (hidden columns, widths, the usage
    // card's summary groups), then shown; a fault is shown in a box.
    void SetLogAnalysisLayout(const std::string& modelName);

    // Empties the cards and the panel; received lays the panel out for data
    // from the printer.
    void Clear(bool received) override;
    // A header click on a card's list: the core sorts, the list and its status follow.
    void ListViewColumnClick(int card, int column);

    TLogAnalysisCore& Core() { return core_; }
    // Shows the core's lists, counts, sort labels, card selector, panel and listed state.
    void ShowState();

protected:
    // The summary line laid out again at a new width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The core's card names into the selector, the first one shown, when they changed.
    void ShowBrowseTargets();
    // A card's column captions, and the hidden flags and widths that changed.
    void ShowColumns(int card);
    // The usage card's summary line: the count groups the core shows, left
    // to right, on as many lines as the card's width needs.
    void ShowUsageGroups();
    // After a list-up: every shown column at least as wide as its cells.
    void FitColumnsToRows();

    struct TShownColumn {
        bool Hidden = false;
        int Width = 0;
        bool operator==(const TShownColumn&) const = default;
    };

    TParamPageHost& paramHost_;
    TLogAnalysisCore core_;
    std::array<TListUpModel*, LOG_CARDS> models_{};
    std::array<QTreeView*, LOG_CARDS> views_{};
    std::array<std::vector<TShownColumn>, LOG_CARDS> shownColumns_;
    int shownFill_ = -1;  // the core's selector fill the combo box shows
};
