// The record search of the parameter edit list: which column each search
// target reads, how its search box filters keys, and the marking of the rows
// whose text contains the search word (partial) or equals it (exact).
#pragma once

#include <string>
#include <vector>

// Message IDs of the search's boxes.
constexpr int TTL_ID_SERCH = 1360;
constexpr int MSGBOX_SEARCH_WORD_NOT_INPUT = 1296;
constexpr int MSGBOX_DATA_ID_NOT_FOUND = 1297;

// The completion text of a search with matches: exact count, partial count.
extern const char* const SEARCH_RESULT_TEXT;

enum class TSearchKeyFilter { Hex, Decimal, None };

struct TSearchTarget {
    int Column;               // list column searched: 0 the caption, else that sub-item's column
    TSearchKeyFilter Filter;  // key filter of the search box
    int MaxLength;            // 0: no limit
};

// Entries 0 to 4 of the search-target list; nullptr for any other entry.
const TSearchTarget* GetSearchTarget(int entry);

struct TSearchRow {
    std::string Caption;  // the row's ID as "%04X"
    std::string Text;     // the text of the target column
};

struct TSearchResult {
    std::vector<std::string> ExactIds;    // captions of rows equal to the word
    std::vector<std::string> PartialIds;  // captions of rows containing it (exact ones too)
    int ExactCount = 0;
    int PartialCount = 0;  // rows that contain the word without equalling it
    int ShowRow = -1;      // first exact row, else first partial row, else -1
};

// Case-sensitive; an empty word matches nothing.
TSearchResult SearchRecordRows(const std::vector<TSearchRow>& rows, const std::string& word);
