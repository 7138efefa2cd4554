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
// only what the page shows. Both run in the card frame (LogCardFrame.h) and
// share only LogCardTypes.h with this table.
#pragma once

#include "listup/loganalysis/LogCardList.h"
#include "listup/loganalysis/LogCardTypes.h"

#include <array>
#include <vector>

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
