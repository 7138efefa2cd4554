// Head-rank registration: the rank records are checked, the engineer enters
// the ranks, the set goes back to the printer and the ranks are logged.
#include "functions/ServiceFunctions.h"

#include "headrank/HeadRankRegistration.h"

#include "common/ByteConv.h"
#include "functions/FunctionMessages.h"
#include "functions/FunctionRules.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

namespace {

constexpr uint16_t kDigitCountRecordId = 650;

THeadRankLayout LayoutOf(const TModelData& model)
{
    THeadRankLayout layout;
    layout.HeadCount = static_cast<int>(ModelNumberText(model.HeadSlotCount));
    layout.HeadMask = ModelNumberText(model.HeadMask);
    layout.BaseId = ModelNumberText(model.HeadRankId);
    layout.RecordSize = ModelNumberText(model.HeadRankSize);
    layout.RankTextMode = static_cast<int>(ModelNumberText(model.HeadKind));
    return layout;
}

void ShowRankError(int captionId, int textId)
{
    TellById(captionId, textId, MB_ICONERROR);
}

}  // namespace

void RegisterHeadRanks(TFunctionContext& ctx)
{
    const std::string caption = GetMessageText(MAIN_BUTTON_HDRNK_ETRY_CAP);
    const TModelData& model = ctx.Settings().CurrentModel;
    const std::string question = model.HistoryKind != 0
                                     ? GetMessageText(MSGBOX_HDRKENT_START_CONF)
                                     : FormatText(GetMessageText(MSGBOX_TYPE_RECV_CONF), {ctx.Settings().FileName});
    if (ShowMessageBox(question, caption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (RequireOpeMode(ctx.Svc, "BM") == 1 || CheckPrinterModel(ctx.Svc) == 1 || CheckPrinterSerial(ctx.Svc) == 1)
        return;
    ctx.DigitSelectFlag = 0;
    ctx.SecondRankLayoutFlag = 0;
    const std::string modelName = ctx.Svc.SelectedModelName();
    if (IsHeadRankVersionModel(modelName)) {
        std::string mainVersion, subVersion;
        if (GetFirmwareVersions(ctx.Svc, mainVersion, subVersion, true) == 1)
            return;
        THeadRankFlags flags;
        if (!GetHeadRankFlags(modelName, mainVersion, flags)) {
            ShowMessageBox(FormatText(kNotANumberError, {mainVersion}), caption, MB_OK | MB_ICONERROR);
            return;
        }
        ctx.DigitSelectFlag = flags.DigitSelect ? 1 : 0;
        ctx.SecondRankLayoutFlag = flags.SecondLayout ? 1 : 0;
    }
    TZUFParamData& set = ctx.Svc.ParamSet2;
    TProcessNotice notice(ctx.ServiceHost(), kProcessDownload);
    int result = ctx.Transfer("param.prm", COMM_STEXT_TFTP_PRMDL_CAP, CJ_LAN_WORK_PARAM_GET);
    notice.End();
    if (result != TR_DONE || !set.Parse(ctx.Svc.SelectedModelTexts()))
        return;
    if (ctx.DigitSelectFlag) {
        std::vector<uint8_t> bytes;
        std::string digits = "0";
        if (GetParamRecord(kDigitCountRecordId, 0, bytes, set.Records) == 0)
            BytesToDecText(digits, bytes);
        ctx.CurrentDigitCount = static_cast<int>(ModelNumberText(digits));
        if (!ctx.Host().RunHeadRankDigitSel(ctx.CurrentDigitCount, ctx.ChosenDigitCount))
            return;
        ctx.SelectedRankCodeType = RankCodeTypeForDigits(ctx.ChosenDigitCount);
    }
    const THeadRankLayout layout = LayoutOf(model);
    switch (CheckHeadRankRecords(set.Records, layout)) {
    case THeadRankCheck::Missing:
        ShowRankError(TTL_PRM_CONT_ERROR, MSGBOX_HDRANK_PRM_ERR);
        return;
    case THeadRankCheck::WrongSize:
        ShowRankError(TTL_SET_CONT_ERROR, MSGBOX_HDRANK_SIZE_ERR);
        return;
    case THeadRankCheck::Ok:
        break;
    }
    std::vector<int> editLengths;
    for (int i = 0; i < std::min(layout.HeadCount, kMaxHeadRankHeads); ++i)
        editLengths.push_back(layout.HeadMask >> i & 1 ? HeadRankEditLength(ctx.DigitSelectFlag, layout.RankTextMode)
                                                      : 0);
    const int rankLength = ctx.DigitSelectFlag ? ctx.ChosenDigitCount : static_cast<int>(layout.RecordSize);
    ctx.RankImageCopy = set.Image;
    if (!ctx.Host().RunHeadRankEntry(editLengths, rankLength))
        return;
    if (!set.BuildImage())
        return;
    if (!WriteParamSet2(ctx))
        return;
    ctx.Host().WriteHeadRankLog();
    if (!ctx.AutoBackupStep(kTagHeadRank))
        return;
    ShowMessageBox(GetMessageText(MSGBOX_HDRANK_ENT_FIN), caption, MB_OK | MB_ICONINFORMATION);
}
