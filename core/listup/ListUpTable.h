// The rows of a list-up as the pages show, sort and export them: a fixed set of
// columns, each with the message ID of its caption and the way its cells
// compare, and rows of text cells (UTF-8). A builder fills a table; the page's
// list shows it through one item model (app/models/ListUpModel.h), and the
// text and CSV exports read the same rows in the order the list shows.
//
//     TListUpTable table({{1510, TCompareKind::Date}, {1511, TCompareKind::Unsigned}, {1512}});
//     table.AddRow({"2024/05/01 10:00", "4294967294", "Head 1"});
//     WriteListUpCsv(path, table, table.SortedOrder(1, false));
#pragma once

#include "common/AtomicFile.h"

#include <cstddef>
#include <string>
#include <vector>

// How the cells of a column compare. None of them throws, whatever a cell holds.
enum class TCompareKind {
    // Byte order, with ASCII letters compared without regard to case.
    Text,
    // Whole or decimal numbers of any size with an optional leading "-" or "+"
    // ("1,234" thousands separators and surrounding blanks allowed).
    Signed,
    // The same without a sign: a cell with one is no number here.
    Unsigned,
    // Date and time texts, year first ("2024/5/1 9:05", "2024-05-01"): the runs
    // of digits compare as numbers, one after the other.
    Date,
    // Only the ASCII digits of each cell, in their order ("25 sheets" -> "25"):
    // two digit runs compare as numbers of any size; when either cell has no
    // digit, the runs compare as text (an empty run first).
    Digits,
};

struct TListUpColumn {
    int CaptionId = 0;  // message ID of the column's caption
    TCompareKind Kind = TCompareKind::Text;
};

using TListUpRow = std::vector<std::string>;

// Order of two cells of a kind: below 0, 0 or above 0. Empty cells and cells
// that are not of the kind (a malformed number or date) come before every
// proper one and compare among themselves as text.
int CompareListUpCells(TCompareKind kind, const std::string& a, const std::string& b);

class TListUpTable {
public:
    TListUpTable() = default;
    explicit TListUpTable(std::vector<TListUpColumn> columns);

    const std::vector<TListUpColumn>& Columns() const { return columns_; }
    size_t ColumnCount() const { return columns_.size(); }

    // Appends a row. A shorter row is filled up with empty cells; a row with
    // more cells than columns throws std::invalid_argument (a builder fault).
    void AddRow(TListUpRow row);
    void Clear() { rows_.clear(); }

    size_t RowCount() const { return rows_.size(); }
    const TListUpRow& Row(size_t row) const { return rows_.at(row); }
    // The cell, or an empty text outside the table.
    const std::string& Cell(size_t row, size_t column) const;

    // The row indexes in the order of the column's kind, ties in the table's
    // order; descending reverses the order but keeps ties as they are. A column
    // outside the table gives the table's order.
    std::vector<size_t> SortedOrder(size_t column, bool ascending) const;

private:
    std::vector<TListUpColumn> columns_;
    std::vector<TListUpRow> rows_;
};

// How the CSV export lays out a table.
struct TListUpCsvLayout {
    std::string Head;               // written first as it stands (title lines with their ends)
    bool CaptionLine = true;        // a line of the column captions (the language file's texts)
    std::string LineEnd = "\r\n";
};

// One CSV line: the cells through the CSV cell rule, joined by ",", then lineEnd.
std::string CsvLine(const std::vector<std::string>& cells, const std::string& lineEnd = "\r\n");

// The head, the caption line and one line per row in the given order (the
// table's order when order is empty; indexes outside the table are skipped).
std::string BuildListUpCsv(const TListUpTable& table, const std::vector<size_t>& order = {},
                           const TListUpCsvLayout& layout = {});
// Builds the file and writes it through a temporary file that replaces path
// only when complete.
TWriteResult WriteListUpCsv(const std::string& path, const TListUpTable& table, const std::vector<size_t>& order = {},
                            const TListUpCsvLayout& layout = {});
