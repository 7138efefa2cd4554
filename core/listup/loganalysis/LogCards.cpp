#include "listup/loganalysis/LogCards.h"

#include "listup/loganalysis/ListUpFwVupLog.h"
#include "listup/loganalysis/ListUpHeadReplacementLog.h"
#include "listup/loganalysis/ListUpInkConversionLog.h"
#include "listup/loganalysis/ListUpInkExpirationDateLog.h"
#include "listup/loganalysis/ListUpInkKindConversionLog.h"
#include "listup/loganalysis/ListUpMainBoardReplacementLog.h"
#include "listup/loganalysis/ListUpObstacleDetectLog.h"
#include "listup/loganalysis/ListUpOptionLog.h"
#include "listup/loganalysis/ListUpPrinterUsageLog.h"
#include "listup/loganalysis/ListUpPrintLog.h"
#include "listup/loganalysis/ListUpScRecoveryLog.h"
#include "listup/loganalysis/ListUpSoakCleaningLog.h"
#include "listup/loganalysis/ListUpUsedScSerialLog.h"
#include "listup/loganalysis/ListUpWasteTankFullLog.h"
#include "listup/loganalysis/LogFwInkChipWriters.h"
#include "listup/loganalysis/LogHeadWriter.h"
#include "listup/loganalysis/LogPrintWriter.h"
#include "listup/loganalysis/LogRecoveryOptionWriters.h"
#include "listup/loganalysis/LogTankBoardInkWriters.h"
#include "listup/loganalysis/LogUsageWriter.h"

#include <initializer_list>

namespace LogCards {

// Captions: the messages from..to, and one list after another.
std::vector<TLogCaption> Messages(std::initializer_list<int> ids)
{
    std::vector<TLogCaption> captions;
    for (int id : ids)
        captions.push_back({id});
    return captions;
}

std::vector<TLogCaption> Range(int from, int to)
{
    std::vector<TLogCaption> captions;
    for (int id = from; id <= to; ++id)
        captions.push_back({id});
    return captions;
}

std::vector<TLogCaption> Join(std::vector<TLogCaption> a, const std::vector<TLogCaption>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The print list: the running number twice, the job columns, eight ink
// columns numbered 1 to 8, the account.
std::vector<TLogCaption> PrintCaptions()
{
    std::vector<TLogCaption> captions = Join(Messages({275, 275}), Range(276, 297));
    static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (const char* digit : digits)
        captions.push_back({298, digit});
    captions.push_back({299});
    return captions;
}

// Column 1 a number, the rest text.
TLogSortRule NumberedRule(int columns, TLogNaturalKey natural = TLogNaturalKey::Column1)
{
    TLogSortRule rule;
    rule.Natural = natural;
    rule.Kinds.assign(static_cast<size_t>(columns), TCompareKind::Text);
    rule.Kinds[1] = TCompareKind::Signed;
    return rule;
}

TLogSortRule AllNumbersRule(int columns)
{
    TLogSortRule rule;
    rule.Kinds.assign(static_cast<size_t>(columns), TCompareKind::Signed);
    return rule;
}

// The usage list: column 1 and the natural order by the caption (the running
// row number), the print counts by their digits.
TLogSortRule UsageRule(int columns)
{
    TLogSortRule rule = NumberedRule(columns, TLogNaturalKey::Caption);
    rule.Column1ByCaption = true;
    rule.Kinds[6] = TCompareKind::Digits;
    rule.Kinds[7] = TCompareKind::Digits;
    return rule;
}

}  // namespace LogCards

const std::array<TLogCardDef, LOG_CARDS>& LogCardTable()
{
    using LogCards::NumberedRule;
    using LogCards::Messages;
    using LogCards::Range;
    using LogCards::AllNumbersRule;
    using LogCards::UsageRule;
    using LogCards::Join;
    using LogCards::PrintCaptions;
    static const std::array<TLogCardDef, LOG_CARDS> table = {{
        {FVU, "FVU", "Fvl", 6, "LA_FvlCntTtlLabel", {"LA_FvlCntLabel"}, 1454, 0, NumberedRule(6), ListUpFwVupLog,
         WriteFwVupLog, true,
         Messages({152, 152, 153, 154, 155, 156})},
        {ICV, "ICV", "Icl", 8, "LA_IclCntTtlLabel", {"LA_IclCntLabel"}, 1455, 1,
         NumberedRule(8, TLogNaturalKey::Data), ListUpInkConversionLog, WriteInkConversionLog, true,
         Range(160, 167)},
        {UCS, "UCS", "Ucs", 3, "LA_UcsCntTtlLabel", {"LA_UcsCntLabel"}, 1456, 2, AllNumbersRule(3), ListUpUsedScSerialLog,
         WriteUsedScSerialLog, false,
         Messages({169, 169, 170})},
        {PUS, "PUS", "Pus", 11, nullptr,
         {"LA_PolCntLabel", "LA_HtlCntLabel", "LA_DmlCntLabel", "LA_NplCntLabel", "LA_AelCntLabel",
          "LA_CclCntLabel"},
         1457, 3, UsageRule(11), ListUpPrinterUsageLog, WritePrinterUsageLog, false,
         Messages({177, 177, 178, 179, 182, 183, 184, 185, 186, 180, 181})},
        {OBD, "OBD", "Obd", 7, "LA_OdlCntTtlLabel", {"LA_OdlCntLabel"}, 1458, 4, NumberedRule(7), ListUpObstacleDetectLog,
         WriteObstacleDetectLog, false,
         Join(Messages({188}), Range(188, 193))},
        {RCV, "RCV", "Rcv", 6, nullptr, {}, 1459, -1, {}, ListUpScRecoveryLog, WriteScRecoveryLog, true,
         Join({{-1, nullptr, "-"}}, Messages({194, 196, 197, 198, 199}))},
        {IKC, "IKC", "Ikl", 5, "LA_IklCntTtlLabel", {"LA_IklCntLabel"}, 1460, 5,
         NumberedRule(5, TLogNaturalKey::Data), ListUpInkKindConversionLog, WriteInkKindConversionLog, true,
         Range(201, 205)},
        {OPT, "OPT", "Opl", 7, "LA_OplCntTtlLabel", {"LA_OplCntLabel"}, 1461, 6, NumberedRule(7), ListUpOptionLog,
         WriteOptionLog, true,
         Join(Messages({207}), Range(207, 212))},
        {HDR, "HDR", "Hrl", 19, "LA_HrlCntTtlLabel", {"LA_HrlCntLabel"}, 1462, 7, NumberedRule(19), ListUpHeadReplacementLog,
         WriteHeadReplacementLog, true,
         Join(Join(Messages({214}), Range(214, 223)), Range(225, 232))},
        {WTF, "WTF", "Wtf", 3, "LA_WtfCntTtlLabel", {"LA_WtfCntLabel"}, 1463, 8, NumberedRule(3), ListUpWasteTankFullLog,
         WriteWasteTankFullLog, false,
         Messages({242, 242, 243})},
        {SKC, "SKC", "Skc", 5, nullptr, {"LA_SkcCntLabel"}, 1464, 9, NumberedRule(5), ListUpSoakCleaningLog,
         WriteSoakCleaningLog, false,
         Join(Messages({245}), Range(245, 248))},
        {MBR, "MBR", "Mrl", 12, nullptr, {"LA_MrlCntLabel"}, 1465, 10, NumberedRule(12), ListUpMainBoardReplacementLog,
         WriteMainBoardReplacementLog,
         false,
         Join(Messages({250}), Range(250, 260))},
        {IED, "IED", "Ied", 13, nullptr, {"LA_IedCntLabel"}, 1466, 11, NumberedRule(13), ListUpInkExpirationDateLog, WriteInkExpirationDateLog,
         false,
         Join(Messages({262}), Range(262, 273))},
        {PRT, "PRT", "Prt", 33, nullptr, {"LA_PrtCntLabel"}, 1467, 12, NumberedRule(33), ListUpPrintLog, WritePrintLog,
         true,
         PrintCaptions()},
    }};
    return table;
}
