#include "listup/ListUpTable.h"

#include "lang/MessageText.h"
#include "pages/ParamCsv.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <stdexcept>

namespace ListUpTable {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

int CompareText(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Two runs of decimal digits without leading zeros, compared as numbers.
int CompareDigitRuns(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return Sign(a.compare(b));
}

std::string WithoutLeadingZeros(std::string digits)
{
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// A number cell read exactly, at any size: sign, whole digits and fraction
// digits (no leading zeros before, no trailing zeros after the point).
struct TNumberText {
    bool Negative = false;
    std::string Whole;
    std::string Fraction;
};

bool ReadNumberText(const std::string& cell, bool allowSign, TNumberText& out)
{
    size_t i = 0, end = cell.size();
    while (i < end && IsBlank(cell[i]))
        ++i;
    while (end > i && IsBlank(cell[end - 1]))
        --end;
    if (allowSign && i < end && (cell[i] == '-' || cell[i] == '+'))
        out.Negative = cell[i++] == '-';
    std::string whole;
    for (; i < end; ++i) {
        if (IsDigit(cell[i]))
            whole += cell[i];
        else if (cell[i] == ',' && !whole.empty() && i + 1 < end && IsDigit(cell[i + 1]))
            continue;
        else
            break;
    }
    if (whole.empty())
        return false;
    std::string fraction;
    if (i < end && cell[i] == '.') {
        for (++i; i < end && IsDigit(cell[i]); ++i)
            fraction += cell[i];
        if (fraction.empty())
            return false;
    }
    if (i != end)
        return false;
    out.Whole = WithoutLeadingZeros(std::move(whole));
    out.Fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    if (out.Whole.empty() && out.Fraction.empty())
        out.Negative = false;  // "-0" is zero
    return true;
}

int CompareNumbers(const TNumberText& a, const TNumberText& b)
{
    if (a.Negative != b.Negative)
        return a.Negative ? -1 : 1;
    int magnitude = CompareDigitRuns(a.Whole, b.Whole);
    if (magnitude == 0)
        magnitude = Sign(a.Fraction.compare(b.Fraction));
    return a.Negative ? -magnitude : magnitude;
}

// The digit runs of a date and time text: at least year, month and day, with
// only blanks and the separators "/", "-", ".", ":" and "T" between them.
bool ReadDateRuns(const std::string& cell, std::vector<std::string>& runs)
{
    std::string run;
    for (char c : cell) {
        if (IsDigit(c)) {
            run += c;
            continue;
        }
        if (!IsBlank(c) && c != '/' && c != '-' && c != '.' && c != ':' && c != 'T')
            return false;
        if (!run.empty())
            runs.push_back(WithoutLeadingZeros(std::move(run)));
        run.clear();
    }
    if (!run.empty())
        runs.push_back(WithoutLeadingZeros(std::move(run)));
    return runs.size() >= 3;
}

int CompareDates(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (const int r = CompareDigitRuns(a[i], b[i]); r != 0)
            return r;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Orders a pair of which at most one side is of the kind: the other first,
// two others as text.
int CompareImproper(bool aProper, bool bProper, const std::string& a, const std::string& b)
{
    if (aProper != bProper)
        return aProper ? 1 : -1;
    return CompareText(a, b);
}

}  // namespace ListUpTable

int CompareListUpCells(TCompareKind kind, const std::string& a, const std::string& b)
{
    using ListUpTable::TNumberText;
    using ListUpTable::ReadNumberText;
    using ListUpTable::CompareNumbers;
    using ListUpTable::CompareImproper;
    using ListUpTable::ReadDateRuns;
    using ListUpTable::CompareDates;
    using ListUpTable::IsDigit;
    using ListUpTable::CompareText;
    using ListUpTable::CompareDigitRuns;
    using ListUpTable::WithoutLeadingZeros;
    switch (kind) {
    case TCompareKind::Signed:
    case TCompareKind::Unsigned: {
        const bool allowSign = kind == TCompareKind::Signed;
        TNumberText na, nb;
        const bool aOk = ReadNumberText(a, allowSign, na);
        const bool bOk = ReadNumberText(b, allowSign, nb);
        return aOk && bOk ? CompareNumbers(na, nb) : CompareImproper(aOk, bOk, a, b);
    }
    case TCompareKind::Date: {
        std::vector<std::string> ra, rb;
        const bool aOk = ReadDateRuns(a, ra);
        const bool bOk = ReadDateRuns(b, rb);
        return aOk && bOk ? CompareDates(ra, rb) : CompareImproper(aOk, bOk, a, b);
    }
    case TCompareKind::Digits: {
        std::string da, db;
        std::copy_if(a.begin(), a.end(), std::back_inserter(da), IsDigit);
        std::copy_if(b.begin(), b.end(), std::back_inserter(db), IsDigit);
        if (da.empty() || db.empty())
            return CompareText(da, db);
        return CompareDigitRuns(WithoutLeadingZeros(da), WithoutLeadingZeros(db));
    }
    case TCompareKind::Text:
        break;
    }
    return CompareText(a, b);
}

TListUpTable::TListUpTable(std::vector<TListUpColumn> columns) : columns_(std::move(columns)) {}

void TListUpTable::AddRow(TListUpRow row)
{
    if (row.size() > columns_.size())
        throw std::invalid_argument("list-up row has more cells than the list has columns");
    row.resize(columns_.size());
    rows_.push_back(std::move(row));
}

const std::string& TListUpTable::Cell(size_t row, size_t column) const
{
    static const std::string empty;
    if (row >= rows_.size() || column >= columns_.size())
        return empty;
    return rows_[row][column];
}

std::vector<size_t> TListUpTable::SortedOrder(size_t column, bool ascending) const
{
    std::vector<size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (column >= columns_.size())
        return order;
    const TCompareKind kind = columns_[column].Kind;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int r = CompareListUpCells(kind, rows_[a][column], rows_[b][column]);
        return ascending ? r < 0 : r > 0;
    });
    return order;
}

std::string CsvLine(const std::vector<std::string>& cells, const std::string& lineEnd)
{
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        line += CsvCell(cells[i]);
    }
    return line + lineEnd;
}

std::string BuildListUpCsv(const TListUpTable& table, const std::vector<size_t>& order, const TListUpCsvLayout& layout)
{
    std::string csv = layout.Head;
    if (layout.CaptionLine) {
        std::vector<std::string> captions;
        for (const TListUpColumn& column : table.Columns())
            captions.push_back(GetMessageText(column.CaptionId));
        csv += CsvLine(captions, layout.LineEnd);
    }
    auto writeRow = [&](size_t row) {
        if (row < table.RowCount())
            csv += CsvLine(table.Row(row), layout.LineEnd);
    };
    if (order.empty()) {
        for (size_t row = 0; row < table.RowCount(); ++row)
            writeRow(row);
    } else {
        for (size_t row : order)
            writeRow(row);
    }
    return csv;
}

TWriteResult WriteListUpCsv(const std::string& path, const TListUpTable& table, const std::vector<size_t>& order,
                            const TListUpCsvLayout& layout)
{
    return WriteFileAtomic(path, BuildListUpCsv(table, order, layout));
}
