// The log-analysis page below its widgets: the fourteen card lists, their
// count labels and sort states, the card selector's items and the state that
// the page's widgets show. Receive and open fill parameter set 2 (and set 4
// from a report's temporary-backup image), then call ListUp.
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "listup/loganalysis/LogCards.h"

#include <array>
#include <functional>
#include <map>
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

class TLogAnalysisCore {
public:
    TLogAnalysisCore(TZUFParamData& paramSet2, TZUFParamData& paramSet4);
    // The sets by number, looked up at each use: the window makes its sets
    // after its pages.
    explicit TLogAnalysisCore(std::function<TZUFParamData&(int n)> paramSet);

    std::string MsgTitle;
    std::string SerialNo;
    std::string LanguageName;
    TSystemTime StampTime;
    std::array<ListSortState, LOG_SORTED_LISTS> SortStates{};

    std::array<TLogCardList, LOG_CARDS> Lists;
    std::map<std::string, std::string> CountLabels;            // label name -> caption
    std::array<std::string, LOG_SORTED_LISTS> StatusLabels;     // sort status per sort slot
    std::vector<std::string> BrowseTargets;                     // the card selector's items
    int BrowseTargetsFilled = 0;  // counts the fills: each one shows the selector's first card again
    std::string LogListTitle = "Log List";                      // LA_T_LogLabel
    bool ReceivedMode = true;
    bool Listed = false;
    TListInfoTexts Info;                                        // the information panel's values
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // Set when the listed data's model gives the lists their layout (the
    // generic model is selected); the page applies it and empties it.
    std::string LayoutModel;
    // The model the serial number names, for the firmware-update card's export.
    std::string ExportModelName;

    // The short date of the user's region for year, month and day ("yyyy/M/d"
    // unless the app sets the region's); log dates pass it through NormalizeDateText.
    std::function<std::string(int year, int month, int day)> ShortDate;

    TZUFParamData& ParamSet2() { return paramSet_(2); }
    TZUFParamData& ParamSet4() { return paramSet_(4); }

    // Empties every card: lists cleared, count labels "-", the information
    // panel's values, no serial, nothing listed. Sort states and status labels stay.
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
    // The list's own sort by its current state (builders call it after filling).
    void AlphaSort(int card);
    // The waste-tank builder's sort instead: clicks the date column (2) until
    // the list is ascending by it, at most three clicks; a list already
    // ascending by date keeps the order it was filled in.
    void SortWasteTankByDate();

    // A log date: the short date padded to two-digit parts; a date that is no
    // calendar date shows its numbers as "yyyy/mm/dd". With a time, " hh:mm:ss".
    std::string LogDateText(int year, int month, int day) const;
    std::string LogDateTimeText(int year, int month, int day, int hour, int minute, int second) const;

    // The number of narrow UTF-16 code units of a UTF-8 text (blank to DEL and
    // the half-width katakana block); display width = 2 x length - this.
    static int CountNarrowChars(const std::string& text);
    // Length in UTF-16 code units.
    static int TextLength(const std::string& text);

    // Appends the export of every offered card that has a writer, the first
    // card always, in card order.
    void WriteCards(std::string& out, TLogExportFormat format) const;

private:
    std::function<TZUFParamData&(int n)> paramSet_;
};

// The obstacle-detection card's block.
void WriteObstacleDetectLog(const TLogAnalysisCore& page, std::string& out, TLogExportFormat format);
