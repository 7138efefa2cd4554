// The model-dependent look of the log-analysis page: which log cards its
// browse-target list offers, and which columns and summary counters of its card
// lists are shown.
#pragma once

#include <array>
#include <string>
#include <vector>

class TZUFIniFile;

// Browse targets: tab flags 8 to 21 offer the cards of messages 137 to 150.
constexpr int LOG_CARD_FIRST_FLAG = 8;
constexpr int LOG_CARD_FIRST_MESSAGE = 137;
constexpr int LOG_CARD_COUNT = 14;

// The card code of a browse-target message ("FVU" for 137 ... "PRT" for 150;
// the card is "Card_" + code), or "" for any other ID.
std::string LogCardCode(int messageId);

// The browse-target messages of the named model in message order; none when the
// name is not in the settings' model map.
std::vector<int> LogBrowseTargets(const TZUFIniFile& ini, const std::string& modelName);

// Width settings of one list column; a hidden column has maximum 1, minimum 0
// and width 0, a column without maximum has maximum 0.
struct TColumnWidth {
    int Column = 0;
    int Max = 0;
    int Min = 0;
    int Width = 0;
    bool operator==(const TColumnWidth&) const = default;
};
constexpr TColumnWidth HiddenColumn(int column) { return {column, 1, 0, 0}; }
// Hidden is maximum 1 and width 0; a shown column may have no minimum width.
constexpr bool IsHiddenColumn(const TColumnWidth& c) { return c.Max == 1 && c.Width == 0; }

// The six groups of the printer-usage card's summary line, left to right.
enum TPusGroup { PUS_POWER, PUS_DAILY_MAINT, PUS_PRINT, PUS_STIR_ERROR_PRINT, PUS_CLEANING, PUS_HEAD_TEMP, PUS_GROUPS };

struct TPusGroupDef {
    const char* Separator;   // separator panel
    int SeparatorWidth;
    const char* Title;       // title label
    const char* Gap;         // gap panel
    int GapWidth;
    const char* Count;       // count label
};
extern const std::array<TPusGroupDef, PUS_GROUPS> PusGroupDefs;

struct TLogAnalysisLayout {
    std::vector<TColumnWidth> FvlColumns;  // LA_FvlListView: 4 and 5
    std::array<bool, PUS_GROUPS> PusGroupShown{};
    std::vector<TColumnWidth> PusColumns;  // LA_PusListView: 3 to 10
    std::vector<TColumnWidth> HrlColumns;  // LA_HrlListView: 5, 6 and 8
    std::vector<TColumnWidth> MrlColumns;  // LA_MrlListView: 4, 5, 7, 8 and 10
};

// The column and summary layout for the named model ("unknown", "disconnect"
// and "-" show both firmware columns).
TLogAnalysisLayout GetLogAnalysisLayout(const std::string& modelName);
