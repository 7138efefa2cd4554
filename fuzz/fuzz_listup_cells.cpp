// List-up cell order and code page 932 texts on arbitrary input: every compare
// kind must be a consistent order (antisymmetric, transitive, reflexive) so the
// sorts stay defined, and the conversions must end with a result, never throw.
#include "common/Cp932.h"
#include "common/LcdCell.h"
#include "listup/ListUpTable.h"

#include <cstdlib>

namespace {

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Cells are the input's lines.
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t i = 0; i <= input.size(); ++i)
        if (i == input.size() || input[i] == '\n') {
            cells.push_back(input.substr(start, i - start));
            start = i + 1;
        }
    const TCompareKind kinds[] = {TCompareKind::Text, TCompareKind::Signed, TCompareKind::Unsigned,
                                  TCompareKind::Date};
    for (TCompareKind kind : kinds) {
        for (size_t i = 0; i < cells.size() && i < 8; ++i) {
            if (CompareListUpCells(kind, cells[i], cells[i]) != 0)
                std::abort();
            for (size_t j = 0; j < cells.size() && j < 8; ++j) {
                const int ij = Sign(CompareListUpCells(kind, cells[i], cells[j]));
                if (ij != -Sign(CompareListUpCells(kind, cells[j], cells[i])))
                    std::abort();
                for (size_t k = 0; k < cells.size() && k < 8; ++k) {
                    const int jk = Sign(CompareListUpCells(kind, cells[j], cells[k]));
                    if (ij < 0 && jk < 0 && CompareListUpCells(kind, cells[i], cells[k]) >= 0)
                        std::abort();
                }
            }
        }
    }
    TListUpTable table({{0, TCompareKind::Signed}, {0, TCompareKind::Date}});
    for (const std::string& cell : cells)
        table.AddRow({cell, cell});
    table.SortedOrder(0, true);
    table.SortedOrder(1, false);
    BuildListUpCsv(table);

    std::string utf8, bytes;
    Cp932ToUtf8(input, utf8);
    Utf8ToCp932(input, bytes);
    Cp932Width(input);
    for (uint8_t byte : input)
        LcdCellText(byte);
    return 0;
}
