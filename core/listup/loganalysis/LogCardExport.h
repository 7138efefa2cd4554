// The column-aligned block every card writer appends to the export: title,
// count, a table with lettered columns padded to their widths and a legend
// (text report), or the same table as CSV. A writer describes its card with
// a TLogCardBlock and calls WriteLogCardBlock.
#pragma once

#include "listup/loganalysis/LogCards.h"

#include <string>
#include <vector>

class TLogAnalysisCore;

enum class TLogWidth { Length, Display };

struct TLogLetterColumn {
    int SubItem;
    int LegendColumn;  // the list column whose caption the legend names
    TLogWidth Measure = TLogWidth::Length;
    bool RightAligned = false;
};

struct TLogCardBlock {
    LogCard Card;
    int CountTitleId;               // message written before the count
    const char* CountLabel;         // the count label's name
    std::vector<TLogLetterColumn> Letters;
    int CsvColumns;                 // list columns 1..CsvColumns go to the CSV
    // The head- and board-replacement cards: a hidden column (its legend
    // column's Hidden flag) is left out of both formats, and the letters run
    // over the written columns only.
    bool LeaveOutHidden = false;
};

// The letter of the k-th lettered column: A to Z, then a to z.
char LogColumnLetter(size_t k);

void WriteLogCardBlock(const TLogAnalysisCore& page, const TLogCardBlock& block, std::string& out,
                       TLogExportFormat format);
