#include "listup/loganalysis/LogTankBoardInkWriters.h"

#include "listup/loganalysis/LogCardExport.h"

void WriteWasteTankFullLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    static const TLogCardBlock block{.Card = WTF,
                                     .Counts = {{241, "LA_WtfCntLabel"}},
                                     .Letters = {RightColumn(1)},
                                     .CsvHeaderTrailingComma = false};
    WriteLogCardBlock(page, block, out, format);
}

void WriteSoakCleaningLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    constexpr TLogWidth D = TLogWidth::Display;
    static const TLogCardBlock block{.Card = SKC,
                                     .Counts = {{244, "LA_SkcCntLabel"}},
                                     .Letters = {LeftColumn(1), RightColumn(2, D), RightColumn(3, D)},
                                     .First = {.Width = 4}};
    WriteLogCardBlock(page, block, out, format);
}

void WriteMainBoardReplacementLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    // The replacement number is (A).
    static const TLogCardBlock block{
        .Card = MBR,
        .Counts = {{249, "LA_MrlCntLabel"}},
        .Letters = {LeftColumn(1), LeftColumn(2, TLogWidth::Display), LeftColumn(3), LeftColumn(4), LeftColumn(5),
                    LeftColumn(6), LeftColumn(7), LeftColumn(8), LeftColumn(9), LeftColumn(10)},
        .First = {.Lettered = true},
        .LeaveOutHidden = true};
    WriteLogCardBlock(page, block, out, format);
}

void WriteInkExpirationDateLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    constexpr TLogWidth D = TLogWidth::Display;
    static const TLogCardBlock block{
        .Card = IED,
        .Counts = {{261, "LA_IedCntLabel"}},
        .Letters = {LeftColumn(1), RightColumn(2), LeftColumn(3, D), LeftColumn(4, D), LeftColumn(5), LeftColumn(6),
                    RightColumn(7), RightColumn(8), RightColumn(9), LeftColumn(10), LeftColumn(11)}};
    WriteLogCardBlock(page, block, out, format);
}
