#include "listup/loganalysis/LogHeadWriter.h"

#include "listup/loganalysis/LogCardExport.h"

namespace LogHeadWriter {

// Ink consumption (sub-item 9) and the shots of nozzle rows A to H (10 to 17).
constexpr TLogLetterColumn Consumption(int subItem)
{
    TLogLetterColumn column = RightColumn(subItem);
    column.CsvStripCommas = true;
    return column;
}

TLogCardBlock HeadBlock()
{
    constexpr TLogWidth D = TLogWidth::Display;
    TLogCardBlock block{.Card = HDR,
                        .Counts = {{213, "LA_HrlCntLabel"}},
                        .Letters = {LeftColumn(1, D), RightColumn(2), LeftColumn(3), LeftColumn(4), LeftColumn(5, D),
                                    LeftColumn(6), RightColumn(7), LeftColumn(8)},
                        .LeaveOutHidden = true};
    for (int subItem = 9; subItem <= 17; ++subItem)
        block.Letters.push_back(Consumption(subItem));
    return block;
}

}  // namespace LogHeadWriter

void WriteHeadReplacementLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    static const TLogCardBlock block = LogHeadWriter::HeadBlock();
    WriteLogCardBlock(page, block, out, format);
}
