#include "listup/loganalysis/LogRecoveryOptionWriters.h"

#include "listup/loganalysis/LogCardExport.h"

void WriteObstacleDetectLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    static const TLogCardBlock block{.Card = OBD,
                                     .Counts = {{187, "LA_OdlCntLabel"}},
                                     .Letters = {LeftColumn(1), LeftColumn(2, TLogWidth::Display), RightColumn(3),
                                                 RightColumn(4), LeftColumn(5)}};
    WriteLogCardBlock(page, block, out, format);
}

void WriteScRecoveryLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    // The cartridge number is (A), right-aligned in four characters.
    static const TLogCardBlock block{
        .Card = RCV,
        .Letters = {RightColumn(1), RightColumn(2), LeftColumn(3), LeftColumn(4)},
        .First = {.Width = 4, .LeadingBlank = false, .Lettered = true},
        .GroupRows = 3};
    WriteLogCardBlock(page, block, out, format);
}

void WriteInkKindConversionLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    static const TLogCardBlock block{.Card = IKC,
                                     .Counts = {{200, "LA_IklCntLabel"}},
                                     .Letters = {LeftColumn(1), LeftColumn(2), LeftColumn(3)},
                                     .First = {.Lettered = true}};
    WriteLogCardBlock(page, block, out, format);
}

void WriteOptionLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    constexpr TLogWidth D = TLogWidth::Display;
    static const TLogCardBlock block{
        .Card = OPT,
        .Counts = {{206, "LA_OplCntLabel"}},
        .Letters = {LeftColumn(1), LeftColumn(2, D), LeftColumn(3, D), LeftColumn(4, D), LeftColumn(5, D)}};
    WriteLogCardBlock(page, block, out, format);
}
