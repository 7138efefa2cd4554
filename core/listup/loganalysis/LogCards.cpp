#include "listup/loganalysis/LogCards.h"

#include "listup/loganalysis/LogAnalysisCore.h"

namespace {

// Until a card's builder lands it lists nothing and reports success.
int NotBuiltYet(TLogAnalysisCore&, const std::string&, const TParamRecordList&, bool)
{
    return 0;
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

}  // namespace

const std::array<TLogCardDef, LOG_CARDS>& LogCardTable()
{
    static const std::array<TLogCardDef, LOG_CARDS> table = {{
        {FVU, "FVU", "Fvl", 6, "LA_FvlCntTtlLabel", {"LA_FvlCntLabel"}, 1454, 0, NumberedRule(6), NotBuiltYet,
         nullptr, true},
        {ICV, "ICV", "Icl", 8, "LA_IclCntTtlLabel", {"LA_IclCntLabel"}, 1455, 1,
         NumberedRule(8, TLogNaturalKey::Data), NotBuiltYet, nullptr, true},
        {UCS, "UCS", "Ucs", 3, "LA_UcsCntTtlLabel", {"LA_UcsCntLabel"}, 1456, 2, AllNumbersRule(3), NotBuiltYet,
         nullptr, false},
        {PUS, "PUS", "Pus", 11, nullptr,
         {"LA_PolCntLabel", "LA_HtlCntLabel", "LA_DmlCntLabel", "LA_NplCntLabel", "LA_AelCntLabel",
          "LA_CclCntLabel"},
         1457, 3, UsageRule(11), NotBuiltYet, nullptr, false},
        {OBD, "OBD", "Obd", 7, "LA_OdlCntTtlLabel", {"LA_OdlCntLabel"}, 1458, 4, NumberedRule(7), NotBuiltYet,
         WriteObstacleDetectLog, false},
        {RCV, "RCV", "Rcv", 6, nullptr, {}, 1459, -1, {}, NotBuiltYet, nullptr, true},
        {IKC, "IKC", "Ikl", 5, "LA_IklCntTtlLabel", {"LA_IklCntLabel"}, 1460, 5,
         NumberedRule(5, TLogNaturalKey::Data), NotBuiltYet, nullptr, true},
        {OPT, "OPT", "Opl", 7, "LA_OplCntTtlLabel", {"LA_OplCntLabel"}, 1461, 6, NumberedRule(7), NotBuiltYet,
         nullptr, true},
        {HDR, "HDR", "Hrl", 19, "LA_HrlCntTtlLabel", {"LA_HrlCntLabel"}, 1462, 7, NumberedRule(19), NotBuiltYet,
         nullptr, true},
        {WTF, "WTF", "Wtf", 3, "LA_WtfCntTtlLabel", {"LA_WtfCntLabel"}, 1463, 8, NumberedRule(3), NotBuiltYet,
         nullptr, false},
        {SKC, "SKC", "Skc", 5, nullptr, {"LA_SkcCntLabel"}, 1464, 9, NumberedRule(5), NotBuiltYet, nullptr, false},
        {MBR, "MBR", "Mrl", 12, nullptr, {"LA_MrlCntLabel"}, 1465, 10, NumberedRule(12), NotBuiltYet, nullptr,
         false},
        {IED, "IED", "Ied", 13, nullptr, {"LA_IedCntLabel"}, 1466, 11, NumberedRule(13), NotBuiltYet, nullptr,
         false},
        {PRT, "PRT", "Prt", 33, nullptr, {"LA_PrtCntLabel"}, 1467, 12, NumberedRule(33), NotBuiltYet, nullptr,
         true},
    }};
    return table;
}
