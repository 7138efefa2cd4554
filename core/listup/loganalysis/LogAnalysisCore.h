// The log-analysis page below its widgets: the card frame (LogCardFrame.h:
// the fourteen card lists with their column captions and hidden columns, the
// count labels, the usage card's shown count groups) with the lists' sort
// states, the card selector's items and the state that the page's widgets
// show. Receive and open fill parameter set 2 (and set 4 from a report's
// temporary-backup image), then call ListUp. The page's widgets show what the
// core holds; the export and the sort labels read it.
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "listup/RecordView.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCards.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class TZUFIniFile;
class TZUFParamData;
struct picsv_data_struct;

// The one box of a list-up: information when every card that ran listed,
// else a warning naming each failed card and why.
struct TLogListUpReport {
    bool AllListed = true;
    std::string Text;
};
// results[c] is card c's code; a card that did not run has 0.
TLogListUpReport BuildListUpReport(const std::array<int, LOG_CARDS>& results);

class TLogAnalysisCore : public TLogCardFrame {
public:
    TLogAnalysisCore(TZUFIniFile& settings, TZUFParamData& paramSet2, TZUFParamData& paramSet4);
    // The sets by number, looked up at each use: the window makes its sets
    // after its pages.
    TLogAnalysisCore(TZUFIniFile& settings, std::function<TZUFParamData&(int n)> paramSet);

    std::string MsgTitle;
    std::string SerialNo;
    TSystemTime StampTime;
    std::array<ListSortState, LOG_SORTED_LISTS> SortStates{};
    std::array<std::string, LOG_SORTED_LISTS> StatusLabels;     // sort status per sort slot
    std::vector<std::string> BrowseTargets;                     // the card selector's items
    int BrowseTargetsFilled = 0;  // counts the fills: each one shows the selector's first card again
    bool ReceivedMode = true;
    bool Listed = false;
    TListInfoTexts Info;                                        // the information panel's values
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // How a list-up takes its record snapshots: one of set 2, and one of set
    // 4 when the head-replacement card reads it.
    TRecordSnapshot Snapshot = TakeRecordSnapshot;
    // The model whose layout the lists have ("" before the first layout).
    std::string LayoutModel;

    TZUFParamData& ParamSet2() { return paramSet_(2); }
    TZUFParamData& ParamSet4() { return paramSet_(4); }

    // Every column caption as the main window's text setter gives it (the
    // card table's captions in the current language); run once the language
    // is loaded. Builders change single captions afterwards.
    void SetColumnCaptions();
    // The model's layout: the hidden columns and widths of the firmware-
    // update, usage, head- and board-replacement lists, the usage card's shown
    // count groups, and analysis mode off. Run when a model becomes current
    // and, with the generic model selected, for the listed data's model.
    void SetLogAnalysisLayout(const std::string& modelName);

    // Empties every card: lists cleared, count labels "-", the information
    // panel's values, no serial, nothing listed. Sort states, status labels,
    // captions and the layout stay.
    void Clear(bool received);
    // The card selector's items: the names of the cards the model offers.
    void FillBrowseTargets(const TZUFIniFile& settings, const std::string& modelName);
    // Runs the builder of every card the selector offers, in card order, and
    // shows the one result box (caption MsgTitle). The head-replacement card
    // reads set 4 when the report holds a temporary-backup image.
    void ListUp(const std::string& modelName, const picsv_data_struct& report);
    bool Offers(int card) const;

    // The sort of a card's list after a click on a column; the status label
    // follows. A card without sorting is left alone.
    void ListViewColumnClick(int card, int column);
    // The sorts by the card table's rules and sort slots.
    void AlphaSort(int card) override;
    void SortWasteTankByDate() override;

    // Appends the export of every offered card that has a writer, the first
    // card always, in card order.
    void WriteCards(std::string& out, TLogExportFormat format) const;

private:
    std::function<TZUFParamData&(int n)> paramSet_;
};

