#include "listup/errorlog/ErrorLogText.h"

#include <algorithm>

namespace ErrorLogText {

constexpr size_t kCellColumns = 5;
constexpr size_t kMinWidth = 3;
constexpr size_t kInfoTitleWidth = 18;
const char* const kMarks[kCellColumns] = {"(A)", "(B)", "(C)", "(D)", "(E)"};

// Characters of a UTF-8 text: every byte that does not continue a sequence.
size_t CharCount(const std::string& text)
{
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string PadRight(const std::string& text, size_t width)
{
    const size_t length = CharCount(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

std::string PadLeft(const std::string& text, size_t width)
{
    const size_t length = CharCount(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

}  // namespace ErrorLogText

std::vector<size_t> ErrorLogColumnWidths(const TListUpTable& table)
{
    using ErrorLogText::kCellColumns;
    using ErrorLogText::kMinWidth;
    using ErrorLogText::CharCount;
    std::vector<size_t> widths(kCellColumns, kMinWidth);
    for (size_t row = 0; row < table.RowCount(); ++row)
        for (size_t c = 0; c < kCellColumns; ++c)
            widths[c] = std::max(widths[c], CharCount(table.Cell(row, c + 1)));
    return widths;
}

std::string BuildErrorLogText(const TErrorLogTextParts& parts, const TListUpTable& table,
                              const std::vector<size_t>& order)
{
    using ErrorLogText::PadRight;
    using ErrorLogText::kInfoTitleWidth;
    using ErrorLogText::kCellColumns;
    using ErrorLogText::kMarks;
    using ErrorLogText::PadLeft;
    auto caption = [&](size_t column) { return column < parts.columns.size() ? parts.columns[column] : std::string(); };
    const std::vector<size_t> widths = ErrorLogColumnWidths(table);
    std::string rule = "-----";
    for (size_t width : widths)
        rule += std::string(width + 3, '-');

    std::string out = "\xEF\xBB\xBF";
    auto line = [&out](const std::string& text) { out += text + '\n'; };
    line("*************");
    line("* Error Log *");
    line("*************");
    line("");
    line(parts.open + parts.infoTitle + parts.close);
    for (const auto& [title, value] : parts.info)
        line(PadRight(title, kInfoTitleWidth) + ": " + value);
    line("");
    line("");
    line(parts.open + parts.listTitle + parts.close);
    line(rule);
    std::string header = " " + caption(0);
    for (size_t c = 0; c < kCellColumns; ++c)
        header += " | " + PadRight(kMarks[c], widths[c]);
    line(header);
    line(rule);
    for (size_t row : order) {
        std::string text = " " + PadLeft(table.Cell(row, 0), 3);
        for (size_t c = 1; c <= kCellColumns; ++c)
            text += " | " + table.Cell(row, c);
        line(text);
    }
    line("");
    line(parts.legendTitle);
    for (size_t c = 0; c < kCellColumns; ++c)
        line(kMarks[c] + parts.legendSeparator + caption(c + 1));
    return out;
}
