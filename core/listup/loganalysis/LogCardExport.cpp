#include "listup/loganalysis/LogCardExport.h"

#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisCore.h"
#include "pages/ParamCsv.h"

#include <algorithm>

namespace {

int Measure(const std::string& cell, TLogWidth measure)
{
    const int length = TLogAnalysisCore::TextLength(cell);
    return measure == TLogWidth::Display ? 2 * length - TLogAnalysisCore::CountNarrowChars(cell) : length;
}

std::string Padded(const std::string& cell, int width, const TLogLetterColumn& column)
{
    const std::string blanks(static_cast<size_t>(std::max(0, width - Measure(cell, column.Measure))), ' ');
    return column.RightAligned ? blanks + cell : cell + blanks;
}

std::string TitleLine(const TLogAnalysisCore& page, LogCard card)
{
    return GetMessageText(1) + page.LogListTitle + " - " + GetMessageText(LogCardNameId(card)) +
           GetMessageText(2) + "\n";
}

std::string CountOf(const TLogAnalysisCore& page, const char* label)
{
    const auto it = page.CountLabels.find(label);
    return it == page.CountLabels.end() ? std::string() : it->second;
}

}  // namespace

void WriteLogCardBlock(const TLogAnalysisCore& page, const TLogCardBlock& block, std::string& out,
                       TLogExportFormat format)
{
    const TLogCardList& list = page.Lists[block.Card];
    const size_t rows = list.Rows.size();
    if (format == LOG_EXPORT_TEXT) {
        std::vector<int> widths;
        for (const TLogLetterColumn& c : block.Letters) {
            int width = 3;
            for (size_t r = 0; r < rows; ++r)
                width = std::max(width, Measure(list.Cell(r, static_cast<size_t>(c.SubItem) + 1), c.Measure));
            widths.push_back(width);
        }
        std::string rule = "-----";
        for (int w : widths)
            rule += std::string(static_cast<size_t>(w) + 3, '-');
        out += "\n\n" + TitleLine(page, block.Card) + "\n";
        out += GetMessageText(389) + "\n";
        out += GetMessageText(block.CountTitleId) + GetMessageText(0) + CountOf(page, block.CountLabel) + "\n\n";
        out += GetMessageText(390) + "\n";
        out += rule + "\n";
        out += " " + (list.Columns.empty() ? std::string() : list.Columns[0].Caption);
        for (size_t i = 0; i < widths.size(); ++i)
            out += " | (" + std::string(1, static_cast<char>('A' + i)) + ")" +
                   std::string(static_cast<size_t>(widths[i] - 3), ' ');
        out += "\n" + rule + "\n";
        for (size_t r = 0; r < rows; ++r) {
            const std::string& number = list.Cell(r, 1);
            const int numberLength = TLogAnalysisCore::TextLength(number);
            out += " " + std::string(static_cast<size_t>(std::max(0, 3 - numberLength)), ' ') + number;
            for (size_t i = 0; i < widths.size(); ++i) {
                const TLogLetterColumn& c = block.Letters[i];
                out += " | " + Padded(list.Cell(r, static_cast<size_t>(c.SubItem) + 1), widths[i], c);
            }
            out += "\n";
        }
        out += "\n" + GetMessageText(391) + "\n";
        for (size_t i = 0; i < block.Letters.size(); ++i) {
            const auto legend = static_cast<size_t>(block.Letters[i].LegendColumn);
            out += "(" + std::string(1, static_cast<char>('A' + i)) + ")" + GetMessageText(0) +
                   (legend < list.Columns.size() ? list.Columns[legend].Caption : std::string()) + "\n";
        }
    }
    if (format == LOG_EXPORT_CSV) {
        out += TitleLine(page, block.Card) + "\n";
        out += GetMessageText(389) + "\n";
        out += CsvCell(GetMessageText(block.CountTitleId)) + "," + CsvCell(CountOf(page, block.CountLabel)) + "\n\n";
        out += GetMessageText(390) + "\n";
        for (int c = 1; c <= block.CsvColumns; ++c)
            out += CsvCell(static_cast<size_t>(c) < list.Columns.size() ? list.Columns[static_cast<size_t>(c)].Caption
                                                                       : std::string()) +
                   ",";
        out += "\n";
        for (size_t r = 0; r < rows; ++r) {
            for (int c = 1; c <= block.CsvColumns; ++c)
                out += (c > 1 ? "," : "") + CsvCell(list.Cell(r, static_cast<size_t>(c)));
            out += "\n";
        }
        out += "\n";
    }
}
