// The log-analysis page below its widgets: the fourteen card lists with their
// column captions, hidden columns and sort states, the count labels, the
// usage card's shown count groups, the card selector's items and the state
// that the page's widgets show. Receive and open fill parameter set 2 (and
// set 4 from a report's temporary-backup image), then call ListUp. The page's
// widgets show what the core holds; the export and the sort labels read it.
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "listup/RecordView.h"
#include "listup/loganalysis/LogCards.h"
#include "mainform/LogAnalysisLayout.h"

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
    TLogAnalysisCore(TZUFIniFile& settings, TZUFParamData& paramSet2, TZUFParamData& paramSet4);
    // The sets by number, looked up at each use: the window makes its sets
    // after its pages.
    TLogAnalysisCore(TZUFIniFile& settings, std::function<TZUFParamData&(int n)> paramSet);

    // The settings: the model map (the recovery card's slot layout) and the
    // current model (the head-replacement card's head count).
    TZUFIniFile& Settings() { return settings_; }
    const TZUFIniFile& Settings() const { return settings_; }

    std::string MsgTitle;
    std::string SerialNo;
    std::string LanguageName;
    TSystemTime StampTime;
    std::array<ListSortState, LOG_SORTED_LISTS> SortStates{};

    std::array<TLogCardList, LOG_CARDS> Lists;                  // captions from SetColumnCaptions
    std::map<std::string, std::string> CountLabels;            // label name -> caption
    // The usage card's count groups the model's layout shows (the count title
    // labels of non-zero width): its writer exports only these sub-logs.
    std::array<bool, PUS_GROUPS> PusGroupShown{};
    // The head-replacement card's check boxes, which its builder reads:
    // LA_HrlAlzModeCheckBox (analysis mode) and LA_HrlThsdSepCheckBox
    // (thousands separators in the consumption figures).
    bool HrlAnalysisMode = false;
    bool HrlThousandsSeparator = false;
    std::array<std::string, LOG_SORTED_LISTS> StatusLabels;     // sort status per sort slot
    std::vector<std::string> BrowseTargets;                     // the card selector's items
    int BrowseTargetsFilled = 0;  // counts the fills: each one shows the selector's first card again
    std::string LogListTitle = "Log List";                      // LA_T_LogLabel
    bool ReceivedMode = true;
    bool Listed = false;
    TListInfoTexts Info;                                        // the information panel's values
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // How a list-up takes its record snapshots: one of set 2, and one of set
    // 4 when the head-replacement card reads it.
    TRecordSnapshot Snapshot = TakeRecordSnapshot;
    // The model whose layout the lists have ("" before the first layout).
    std::string LayoutModel;
    // The model the serial number names, for the firmware-update card's export.
    std::string ExportModelName;

    // The short date of the user's region for year, month and day ("yyyy/M/d"
    // unless the app sets the region's); log dates pass it through NormalizeDateText.
    std::function<std::string(int year, int month, int day)> ShortDate;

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
    // The list's own sort by its current state (builders call it after filling).
    void AlphaSort(int card);
    // The waste-tank builder's sort instead: clicks the date column (2) until
    // the list is ascending by it, at most three clicks; a list already
    // ascending by date keeps the order it was filled in.
    void SortWasteTankByDate();

    // True when year, month and day form a date of the logs' date rule: a
    // Gregorian date of the years 1 to 9999.
    static bool IsLogDate(int year, int month, int day);
    // A log date: the short date padded to two-digit parts. A date the rule
    // refuses (year 0, month 13, 30 February, ...) shows its stored numbers
    // as "%04d/%02d/%02d" instead.
    std::string LogDateText(int year, int month, int day) const;
    // With the time as the card shows it: " hh:mm", or " hh:mm:ss" for the
    // cards that show seconds. Hour, minute and second go in as stored.
    std::string LogDateTimeText(int year, int month, int day, int hour, int minute) const;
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
    TZUFIniFile& settings_;
    std::function<TZUFParamData&(int n)> paramSet_;
};

