#include "functions/HeadRankEntry.h"

#include "functions/FunctionMessages.h"
#include "headrank/HeadRankMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

THeadRankDigits HeadRankDigitsOf(const TFunctionContext& ctx)
{
    THeadRankDigits digits;
    digits.DigitSelect = ctx.DigitSelectFlag;
    digits.SelectedDigits = ctx.ChosenDigitCount;
    digits.SelectedCodeType = ctx.SelectedRankCodeType;
    digits.SecondRankLayout = ctx.SecondRankLayoutFlag;
    return digits;
}

bool RegisterRankRows(TFunctionContext& ctx, const THeadRankRows& rows, int rankLength, int& rankCodeType)
{
    const std::string caption = GetMessageText(MAIN_BUTTON_HDRNK_ETRY_CAP);
    // A warning that names a head (head > 0) is filled with its number.
    auto warn = [&](int id, int head) {
        const std::string text = GetMessageText(id);
        ShowMessageBox(head > 0 ? FormatText(text, {head}) : text, caption, MB_OK | MB_ICONWARNING);
        return false;
    };
    const THeadRankModel model = THeadRankModel::From(ctx.Settings().CurrentModel);
    const THeadRankDigits digits = HeadRankDigitsOf(ctx);
    const TRankRowsCheck check = CheckRankRows(model, rows, rankLength, digits, rankCodeType);
    if (check.MessageId != 0)
        return warn(check.MessageId, check.Row);
    if (ShowMessageBox(GetMessageText(MSGBOX_HRNKENT_PRINTER_ENT_CONF), caption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    // The checks talk to the printer with the dialog open: a close meanwhile
    // cancels the registration, which then takes nothing from the rows.
    const TWorkScope work;
    if (RequireOpeMode(ctx.Svc, "BM") == 1 || CheckPrinterModel(ctx.Svc) == 1 || CheckPrinterSerial(ctx.Svc) == 1 ||
        work.Cancelled())
        return false;

    TZUFParamData& set2 = ctx.Svc.ParamSet2;
    set2.Image = ctx.RankImageCopy;
    if (!set2.Parse(ctx.Svc.SelectedModelTexts()))
        return false;
    TParamRecordList records = set2.Records;
    if (const TRankWriteResult refused = WriteRankRecords(records, model, rows, check, rankLength, digits);
        refused.MessageId != 0)
        return warn(refused.MessageId, refused.Head);
    set2.Records = std::move(records);
    ctx.ParamSet3.Records.clear();
    if (ShowMessageBox(GetMessageText(MSGBOX_HRNKENT_LOGSV_PRMINI_CONF), caption, MB_YESNO | MB_ICONQUESTION) == IDYES)
        WriteRankHistories(set2.Records, ctx.ParamSet3.Records, model, rows, check, rankLength, digits,
                           GetLocalSystemTime());
    return true;
}
