#include "listup/loganalysis/LogFwInkChipWriters.h"

#include "listup/loganalysis/LogCardExport.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "models/MachineTypeRecord.h"

namespace LogFwInkChipWriters {

// A version as it stands, without blanks to the column's width.
constexpr TLogLetterColumn Version(int subItem, bool trimmed)
{
    TLogLetterColumn column = LeftColumn(subItem);
    column.Padded = false;
    column.TrimTrailing = trimmed;
    return column;
}

}  // namespace LogFwInkChipWriters

void WriteFwVupLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    using LogFwInkChipWriters::Version;
    const TMachineTypeRecord machines;
    uint32_t subFirst = 0, subSecond = 0;
    machines.GetSubCtrlModuleIds(page.ExportModelName, subFirst, subSecond);
    TLogCardBlock block{.Card = FVU,
                        .Counts = {{151, "LA_FvlCntLabel"}},
                        .Letters = {LeftColumn(1), Version(2, false)},
                        .CsvHeaderTrailingComma = false};
    if (subFirst != 0 || subSecond != 0)
        block.Letters.push_back(Version(3, true));  // heater controller
    if (machines.GetRx210ModuleId(page.ExportModelName) != 0)
        block.Letters.push_back(Version(4, true));  // blower
    WriteLogCardBlock(page, block, out, format);
}

void WriteInkConversionLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    static const TLogCardBlock block{
        .Card = ICV,
        .Counts = {{159, "LA_IclCntLabel"}},
        .Letters = {LeftColumn(1), LeftColumn(2), LeftColumn(3, TLogWidth::CodePage),
                    LeftColumn(4, TLogWidth::CodePage), LeftColumn(5, TLogWidth::Display),
                    LeftColumn(6, TLogWidth::CodePage)},
        .First = {.Lettered = true},
        .CsvHeaderTrailingComma = false};
    WriteLogCardBlock(page, block, out, format);
}

void WriteUsedScSerialLog(const TLogCardFrame& page, std::string& out, TLogExportFormat format)
{
    static const TLogCardBlock block{.Card = UCS,
                                     .Counts = {{168, "LA_UcsCntLabel"}},
                                     .Letters = {RightColumn(1)},
                                     .CsvHeaderTrailingComma = false};
    WriteLogCardBlock(page, block, out, format);
}
