/*
 * Writes one card's list as an aligned text table or as CSV rows. The text form measures all cells
 * first, then builds rule, header and data lines from the same widths, so the three line helpers
 * must agree on how many places a column takes. Each lettered column takes its width plus three
 * places for the separator. The CSV form needs no widths and uses captions in place of letters.
 * Both forms start from the same choice of written columns.
 */
#include "listup/loganalysis/LogCardExport.h"

#include "common/Cp932.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "pages/ParamCsv.h"

#include <algorithm>

namespace LogCardExport {

// A negative count gives no blanks; cast to size_t unclamped, it would ask for a huge string.
std::string Blanks(int count)
{
    return std::string(static_cast<size_t>(std::max(0, count)), ' ');
}

// The cell of a lettered column as both formats start from it.
std::string ColumnCell(const TLogCardList& list, size_t row, const TLogLetterColumn& column)
{
    // Cell 0 is the row's caption, so sub-item 0 is cell 1; hence the + 1 wherever a SubItem is
    // used.
    std::string cell = list.Cell(row, static_cast<size_t>(column.SubItem) + 1);
    // For a cell of blanks only, the search returns npos, and npos + 1 wraps to 0, so the whole
    // cell is erased.
    if (column.TrimTrailing)
        cell.erase(cell.find_last_not_of(' ') + 1);
    return cell;
}

std::string CsvColumnCell(const TLogCardList& list, size_t row, const TLogLetterColumn& column)
{
    // Trimming and comma removal come before the CSV form is made: 1,234 becomes 1234.
    std::string cell = ColumnCell(list, row, column);
    if (column.CsvStripCommas)
        cell.erase(std::remove(cell.begin(), cell.end(), ','), cell.end());
    return CsvCell(cell);
}

std::string TitleLine(const TLogCardFrame& page, LogCard card)
{
    return GetMessageText(1) + page.LogListTitle + " - " + GetMessageText(LogCardNameId(card)) +
           GetMessageText(2) + "\n";
}

std::string CountOf(const TLogCardFrame& page, const char* label)
{
    // Uses find because the page is const; a label the page does not hold gives empty text.
    const auto it = page.CountLabels.find(label);
    return it == page.CountLabels.end() ? std::string() : it->second;
}

// The count lines of the text report, their separators one under the other.
void WriteTextCounts(const TLogCardFrame& page, const std::vector<TLogCountLine>& counts, std::string& out)
{
    // Two passes: the widest title is found first, then each is filled up to it. Titles 6 and 10
    // places wide get 4 and 0 blanks.
    int titleWidth = 0;
    for (const TLogCountLine& line : counts)
        titleWidth = std::max(titleWidth, LogCellWidth(GetMessageText(line.TitleId), TLogWidth::Display));
    for (const TLogCountLine& line : counts) {
        const std::string title = GetMessageText(line.TitleId);
        out += title + Blanks(titleWidth - LogCellWidth(title, TLogWidth::Display)) + GetMessageText(0) +
               line.TextPrefix + CountOf(page, line.Label) + "\n";
    }
}

}  // namespace LogCardExport

// 0 to 25 give A to Z and 26 to 51 give a to z; from 52 on the small letters repeat.
char LogColumnLetter(size_t k)
{
    return static_cast<char>(k < 26 ? 'A' + k : 'a' + (k - 26) % 26);
}

int LogCellWidth(const std::string& cell, TLogWidth measure)
{
    switch (measure) {
    case TLogWidth::Display:
        // Counts a wide character as two places and a narrow one as one: three wide and two narrow
        // give 2 * 5 - 2 = 8.
        return 2 * TLogCardFrame::TextLength(cell) - TLogCardFrame::CountNarrowChars(cell);
    case TLogWidth::CodePage:
        return static_cast<int>(Cp932Width(cell));
    case TLogWidth::Length:
        break;
    }
    return TLogCardFrame::TextLength(cell);
}

// Only ever widens, so the caller starts at 0 and passes every row. The cell is measured before
// any trimming, so a trimmed column can come out wider than its printed text.
void MeasureColumnCell(const TLogCardList& list, size_t row, const TLogLetterColumn& column, int& width)
{
    width = std::max(width, LogCellWidth(list.Cell(row, static_cast<size_t>(column.SubItem) + 1), column.Measure));
}

// The three extra dashes lie under the separator: width 5 gives 8 dashes.
void AppendRuleCell(std::string& rule, int width)
{
    rule += std::string(static_cast<size_t>(std::max(0, width)) + 3, '-');
}

// The bracketed letter fills three places itself, so widths below 3 would put the header out of
// line with the rule.
void AppendHeaderCell(std::string& header, int width, char letter)
{
    header += std::string(" | (") + letter + ")" + LogCardExport::Blanks(width - 3);
}

void AppendDataCell(const TLogCardList& list, size_t row, const TLogLetterColumn& column, std::string& rowText,
                    int width)
{
    const std::string cell = LogCardExport::ColumnCell(list, row, column);
    // The blanks are worked out from the trimmed cell with the measure that set the width. An
    // unpadded column gets none, so whatever follows it on the line is not aligned.
    const std::string blanks =
        column.Padded ? LogCardExport::Blanks(width - LogCellWidth(cell, column.Measure)) : std::string();
    rowText += " | " + (column.RightAligned ? blanks + cell : cell + blanks);
}

void WriteLogCardBlock(const TLogCardFrame& page, const TLogCardBlock& block, std::string& out,
                       TLogExportFormat format)
{
    using LogCardExport::Blanks;
    using LogCardExport::TitleLine;
    using LogCardExport::WriteTextCounts;
    using LogCardExport::CountOf;
    using LogCardExport::CsvColumnCell;
    const TLogCardList& list = page.Lists[block.Card];
    const size_t rows = list.Rows.size();
    const auto caption = [&](size_t column) {
        return column < list.Columns.size() ? list.Columns[column].Caption : std::string();
    };
    // The lettered columns that are written; hidden ones count for nothing.
    std::vector<size_t> written;
    // Holds indexes into block.Letters, not column numbers. Letters are later given by position in
    // this list, so leaving out a hidden column makes no gap in the lettering.
    for (size_t i = 0; i < block.Letters.size(); ++i) {
        const auto column = static_cast<size_t>(block.Letters[i].SubItem) + 1;
        if (!(block.LeaveOutHidden && column < list.Columns.size() && list.Columns[column].Hidden))
            written.push_back(i);
    }
    // The firmware-update card follows the information block directly.
    const bool first = block.Card == FVU;
    // A lettered first column takes A, and the others then start at B.
    const size_t firstLetter = block.First.Lettered ? 1 : 0;

    if (format == LOG_EXPORT_TEXT) {
        std::vector<int> widths(block.Letters.size(), 0);  // hidden columns measured too
        for (size_t r = 0; r < rows; ++r)
            for (size_t i = 0; i < block.Letters.size(); ++i)
                MeasureColumnCell(list, r, block.Letters[i], widths[i]);
        for (int& width : widths)
            width = std::max(width, 3);

        const int firstCell = (block.First.LeadingBlank ? 1 : 0) + block.First.Width;
        // The rule runs one dash past the data: with a leading blank, first width 3 and one column
        // of width 5, it has 5 + 8 = 13 dashes over lines of 4 + 8 = 12 places.
        std::string rule(static_cast<size_t>(std::max(0, firstCell)) + 1, '-');
        std::string header = block.First.Lettered ? " (A)" : " " + caption(0) + Blanks(block.First.Width - 3);
        for (size_t k = 0; k < written.size(); ++k) {
            AppendRuleCell(rule, widths[written[k]]);
            AppendHeaderCell(header, widths[written[k]], LogColumnLetter(firstLetter + k));
        }

        if (!first)
            out += "\n\n";
        out += TitleLine(page, block.Card) + "\n";
        if (!block.Counts.empty()) {
            out += GetMessageText(389) + "\n";
            WriteTextCounts(page, block.Counts, out);
            out += "\n";
        }
        out += GetMessageText(390) + "\n";
        out += rule + "\n" + header + "\n" + rule + "\n";
        for (size_t r = 0; r < rows; ++r) {
            const std::string& number = list.Cell(r, 1);
            // Right-aligns the number; one longer than the first width gets no blanks and pushes
            // its row to the right.
            std::string line = (block.First.LeadingBlank ? " " : "") +
                               Blanks(block.First.Width - TLogCardFrame::TextLength(number)) + number;
            for (size_t i : written)
                AppendDataCell(list, r, block.Letters[i], line, widths[i]);
            out += line + "\n";
            // With groups of 3 and 6 rows, a rule follows row 3 but not row 6, since none is drawn
            // after the last row. The test for a positive GroupRows also keeps the remainder from
            // dividing by zero.
            if (block.GroupRows > 0 && (r + 1) % static_cast<size_t>(block.GroupRows) == 0 && r + 1 < rows)
                out += rule + "\n";
        }
        out += "\n" + GetMessageText(391) + "\n";
        if (block.First.Lettered)
            out += "(A)" + GetMessageText(0) + caption(1) + "\n";
        // Letters are worked out exactly as in the header loop above; the two must change together
        // or the legend names the wrong columns.
        for (size_t k = 0; k < written.size(); ++k)
            out += std::string("(") + LogColumnLetter(firstLetter + k) + ")" + GetMessageText(0) +
                   caption(static_cast<size_t>(block.Letters[written[k]].SubItem) + 1) + "\n";
    }
    if (format == LOG_EXPORT_CSV) {
        out += TitleLine(page, block.Card);
        if (!first)
            out += "\n";
        if (!block.Counts.empty()) {
            out += GetMessageText(389) + "\n";
            for (const TLogCountLine& line : block.Counts)
                out += CsvCell(GetMessageText(line.TitleId)) + "," + CsvCell(CountOf(page, line.Label)) + "\n";
            out += "\n";
        }
        out += GetMessageText(390) + "\n";
        out += CsvCell(caption(1));
        for (size_t i : written)
            out += "," + CsvCell(caption(static_cast<size_t>(block.Letters[i].SubItem) + 1));
        // The extra comma belongs to the header line alone; data rows end without one.
        out += block.CsvHeaderTrailingComma ? ",\n" : "\n";
        for (size_t r = 0; r < rows; ++r) {
            out += CsvCell(list.Cell(r, 1));
            for (size_t i : written)
                out += "," + CsvColumnCell(list, r, block.Letters[i]);
            out += "\n";
        }
        out += "\n";
    }
}
