// The frame every log card's builder and writer runs in: the card lists, the
// count labels, the settings, the page's choices the cards read and the log
// date texts and text widths they write with. The page core
// (LogAnalysisCore.h) is the frame of the log-analysis page: it sorts the
// lists by the card table's rules.
#pragma once

#include "listup/loganalysis/LogCardList.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "mainform/LogAnalysisLayout.h"

#include <array>
#include <functional>
#include <map>
#include <string>

class TZUFIniFile;

class TLogCardFrame {
public:
    virtual ~TLogCardFrame() = default;

    // The settings: the model map (the recovery card's slot layout) and the
    // current model (the head-replacement card's head count).
    TZUFIniFile& Settings() { return settings_; }
    const TZUFIniFile& Settings() const { return settings_; }

    std::string LanguageName;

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
    std::string LogListTitle = "Log List";                      // LA_T_LogLabel
    // The model the serial number names, for the firmware-update card's export.
    std::string ExportModelName;

    // The short date of the user's region for year, month and day ("yyyy/M/d"
    // unless the app sets the region's); log dates pass it through NormalizeDateText.
    std::function<std::string(int year, int month, int day)> ShortDate;

    // The list's own sort by its current state (builders call it after filling).
    virtual void AlphaSort(int card) = 0;
    // The waste-tank builder's sort instead: clicks the date column (2) until
    // the list is ascending by it, at most three clicks; a list already
    // ascending by date keeps the order it was filled in.
    virtual void SortWasteTankByDate() = 0;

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

protected:
    // The page sets the usage card's shown count groups and the short date.
    explicit TLogCardFrame(TZUFIniFile& settings);

private:
    TZUFIniFile& settings_;
};
