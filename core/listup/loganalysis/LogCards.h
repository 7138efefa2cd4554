// The fourteen log cards of the log-analysis page as data: in list-up and
// export order, each with its name (message 137 + place), list, count labels,
// failure title, sort slot and rule, builder, writer and column captions.
//
// A card's builder: a function of TLogCardBuilder in its own file beside
// this one, declared in its own header, named in its row. It reads records
// through the view it is handed (never the set), the settings through
// page.Settings(), and fills page.Lists[card] (rows, and the captions or
// Hidden flags of the columns it changes) and page.CountLabels; dates come
// from page.LogDateText/LogDateTimeText. The writers (LogCardExport.h) read
// only what the page shows.
#pragma once

#include "listup/RecordView.h"
#include "listup/loganalysis/LogCardList.h"

#include <array>
#include <string>
#include <vector>

class TLogAnalysisCore;

enum LogCard { FVU, ICV, UCS, PUS, OBD, RCV, IKC, OPT, HDR, WTF, SKC, MBR, IED, PRT, LOG_CARDS };

// The export format: the filter index of the save dialog.
using TLogExportFormat = int;
constexpr TLogExportFormat LOG_EXPORT_TEXT = 1;
constexpr TLogExportFormat LOG_EXPORT_CSV = 2;

// A builder lists its card from a record snapshot (set 2's, or set 4's for
// the head-replacement card of a report with a temporary image; one snapshot
// per set and list-up, shared by the cards) and returns 0, or 1 (record
// missing), 2 (record unusable), 3 (no log entry); the usage card returns six
// three-bit fields instead. It touches its list only after its checks.
using TLogCardBuilder = int (*)(TLogAnalysisCore& page, const std::string& modelName, const TRecordView& records,
                                bool fromReport);
// A writer appends its card's block to out (LF line ends).
using TLogCardWriter = void (*)(const TLogAnalysisCore& page, std::string& out, TLogExportFormat format);

constexpr int LOG_SORTED_LISTS = 13;

// The caption a list column takes from the main window's text setter: the
// text of a message (and a suffix), or a fixed text when MessageId is -1.
struct TLogCaption {
    int MessageId = -1;
    const char* Suffix = nullptr;
    const char* Literal = nullptr;
};

struct TLogCardDef {
    LogCard Card;
    const char* Code;            // "FVU": the card widget is "Card_" + Code
    const char* List;            // "Fvl": the list is "LA_" + List + "ListView"
    int Columns;                 // list columns, the one-pixel column 0 included
    const char* CountTitle;      // count title label above the list, or nullptr
    std::vector<const char*> CountLabels;
    int FailureTitleId;
    int SortSlot;                // place in SortStates, -1: the list does not sort
    TLogSortRule Sort;
    TLogCardBuilder Builder;
    TLogCardWriter Writer;
    bool TakesModel;             // the builder is handed the model name
    std::vector<TLogCaption> Captions;  // one per list column
};

const std::array<TLogCardDef, LOG_CARDS>& LogCardTable();
// The message ID of a card's name.
constexpr int LogCardNameId(int card)
{
    return 137 + card;
}
