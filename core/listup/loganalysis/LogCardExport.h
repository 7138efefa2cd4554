// The column-aligned block every card writer appends to the export: title,
// count lines, a table with lettered columns padded to their widths and a
// legend (text report), or the same table as CSV. A writer describes its card
// with a TLogCardBlock and calls WriteLogCardBlock; the text table is built
// from the four cell operations below.
#pragma once

#include "listup/loganalysis/LogCardTypes.h"

#include <string>
#include <vector>

class TLogCardFrame;
class TLogCardList;

// How a column's width is counted: UTF-16 code units, display columns (a
// narrow character one, any other two) or bytes in code page 932 (the same on
// every machine, whatever its locale).
enum class TLogWidth { Length, Display, CodePage };

// A lettered column of the table. It shows sub-item SubItem, which is list
// column SubItem + 1: the column its legend line and CSV header name.
struct TLogLetterColumn {
    int SubItem;
    TLogWidth Measure = TLogWidth::Length;
    bool RightAligned = false;
    bool Padded = true;           // false: the cell is written as it stands, without blanks
    bool TrimTrailing = false;    // trailing blanks are removed, in both formats
    bool CsvStripCommas = false;  // commas are removed from the CSV cell
};

constexpr TLogLetterColumn LeftColumn(int subItem, TLogWidth measure = TLogWidth::Length)
{
    return {subItem, measure, false};
}
constexpr TLogLetterColumn RightColumn(int subItem, TLogWidth measure = TLogWidth::Length)
{
    return {subItem, measure, true};
}

// One count line: its title (a message) and the count label whose caption it shows.
struct TLogCountLine {
    int TitleId;
    const char* Label;
    std::string TextPrefix = {};  // put before the count in the text report
};

// The first cell of a row: sub-item 0 right-aligned in Width characters,
// after a blank unless LeadingBlank is false. A lettered first cell is "(A)"
// in the header and names list column 1 in the legend; otherwise the header
// shows the caption of list column 0.
struct TLogFirstCell {
    int Width = 3;
    bool LeadingBlank = true;
    bool Lettered = false;
};

struct TLogCardBlock {
    LogCard Card;
    std::vector<TLogCountLine> Counts = {};  // none: the block has no count section
    std::vector<TLogLetterColumn> Letters = {};
    TLogFirstCell First{};
    // A hidden list column (TLogCardColumn::Hidden) is left out of both
    // formats and the letters run over the written columns only.
    bool LeaveOutHidden = false;
    bool CsvHeaderTrailingComma = true;
    int GroupRows = 0;  // a rule line after every GroupRows rows, but not after the last row
};

// The letter of the k-th lettered column: A to Z, then a to z.
char LogColumnLetter(size_t k);

// A cell's width in the measure.
int LogCellWidth(const std::string& cell, TLogWidth measure);

// The four pieces of the text table:
// widens width to the column's cell of the row (no minimum applied);
void MeasureColumnCell(const TLogCardList& list, size_t row, const TLogLetterColumn& column, int& width);
// appends width + 3 dashes to the rule line;
void AppendRuleCell(std::string& rule, int width);
// appends " | (X)" and the blanks by which width exceeds 3;
void AppendHeaderCell(std::string& header, int width, char letter);
// appends " | " and the column's cell of the row, padded to width as the column says.
void AppendDataCell(const TLogCardList& list, size_t row, const TLogLetterColumn& column, std::string& rowText,
                    int width);

void WriteLogCardBlock(const TLogCardFrame& page, const TLogCardBlock& block, std::string& out,
                       TLogExportFormat format);
