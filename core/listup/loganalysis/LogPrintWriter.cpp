#include "listup/loganalysis/LogPrintWriter.h"

#include "listup/loganalysis/LogCardExport.h"

namespace LogPrintWriter {

// The measure flag of sub-items 1 to 31: 1 counts display width and aligns
// left, 0 counts length and aligns right.
constexpr int kMeasureFlags[31] = {
    1, 1, 0, 0, 0, 0, 0, 0, 0, 0,  // prints, job name, start, end, lengths, width, resolutions, speed
    0, 0, 0, 1, 1, 1, 1, 0, 1, 1,  // passes, direction, effect, dot type, mode, end status, user, layer, end detection
    1, 1, 0, 0, 0, 0, 0, 0, 0, 0,  // agitation, device temperature, ink consumption 1 to 8
    1,                             // account
};

TLogCardBlock PrintBlock()
{
    TLogCardBlock block{.Card = PRT, .Counts = {{274, "LA_PrtCntLabel"}}};
    for (int k = 1; k <= 31; ++k) {
        TLogLetterColumn column = kMeasureFlags[k - 1] == 1 ? LeftColumn(k, TLogWidth::Display) : RightColumn(k);
        column.CsvStripCommas = true;
        block.Letters.push_back(column);
    }
    return block;
}

}  // namespace LogPrintWriter

void WritePrintLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    static const TLogCardBlock block = LogPrintWriter::PrintBlock();
    WriteLogCardBlock(page, block, out, format);
}
