#include "panel/PanelStart.h"

#include "lang/MessageText.h"
#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"
#include "ui/ProcessNotice.h"
#include "ui/UiDispatcher.h"
#include "ui/UserPrompt.h"

#include <chrono>

namespace PanelStart {

constexpr size_t kRestartReplySize = 24;

const TPanelMode kDiagnosis = {"ReBoot.Dg", "DG", MSGBOX_PANELEMU_FIN_DG, MSGBOX_PANELEMU_FWNONSPT_DG,
                               MSGBOX_PANELEMU_DGSWITCH_NG, MSGBOX_PANELEMU_DGREBOOT_NG};
const TPanelMode kMaintenance = {"ReBoot.Mt", "MT", MSGBOX_PANELEMU_FIN_MT, MSGBOX_PANELEMU_FWNONSPT_MT,
                                 MSGBOX_PANELEMU_MTSWITCH_NG, MSGBOX_PANELEMU_MTREBOOT_NG};

void PumpFor(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    UiDispatcher().PumpUntil([until] { return std::chrono::steady_clock::now() >= until; });
}

}  // namespace PanelStart

const TPanelMode& DiagnosisMode() { return PanelStart::kDiagnosis; }
const TPanelMode& MaintenanceMode() { return PanelStart::kMaintenance; }

TLanguagePlan PlanLanguageRecords(const TParamRecordList& records)
{
    TLanguagePlan plan;
    bool savedPresent = false;
    for (const TParamRecord& r : records) {
        if (r.ID != kPanelLanguageRecordId && r.ID != kSavedLanguageRecordId)
            continue;
        if (r.Data.size() != 1) {
            plan.SizeError = true;
            continue;
        }
        if (r.ID == kSavedLanguageRecordId) {
            savedPresent = true;
        } else if (!plan.LanguagePresent) {
            plan.LanguagePresent = true;
            plan.OldLanguage = r.Data[0];
        }
    }
    // Only a language the printer had can be saved, and only the first one is.
    plan.SaveOld = !plan.SizeError && plan.LanguagePresent && !savedPresent;
    return plan;
}

void ApplyLanguagePlan(TParamRecordList& records, const TLanguagePlan& plan, uint8_t language)
{
    if (plan.SizeError)
        return;
    bool changed = false;
    for (TParamRecord& r : records)
        if (r.ID == kPanelLanguageRecordId) {
            r.Data = {language};
            changed = true;
            break;
        }
    if (!changed)
        records.push_back({kPanelLanguageRecordId, {language}});
    if (plan.SaveOld)
        records.push_back({kSavedLanguageRecordId, {plan.OldLanguage}});
}

TPanelStart::TPanelStart(TFunctionContext& ctx) : Wait(PanelStart::PumpFor), ctx_(ctx)
{
}

int TPanelStart::Fail(TProcessNotice& notice, int textId)
{
    notice.End();
    ShowMessageBox(GetMessageText(textId), MsgTitle, MB_OK | MB_ICONERROR);
    return 1;
}

int TPanelStart::StartInMode(const TPanelMode& mode, uint8_t language)
{
    MsgTitle = GetMessageText(PANELEMU_CAPTION);
    if (CheckPrinterModel(ctx_.Svc) == 1)
        return 1;
    std::string letters;
    switch (GetOpeMode(ctx_.Svc, letters)) {
    case 0:
        break;
    case 1:
        ShowMessageBox(GetMessageText(MSGBOX_PACK_COMM_ERR), MsgTitle, MB_OK | MB_ICONERROR);
        return 1;
    default:
        ShowMessageBox(GetMessageText(MSGBOX_PANELEMU_OPEMOD_NG), MsgTitle, MB_OK | MB_ICONERROR);
        return 1;
    }
    if (letters == "PR") {
        ShowMessageBox(GetMessageText(MSGBOX_PANELEMU_PRMODE), MsgTitle, MB_OK | MB_ICONWARNING);
        return 1;
    }
    return RestartPrinterInMode(mode, language);
}

void TPanelStart::ShowNoModeNote()
{
    MsgTitle = GetMessageText(PANELEMU_CAPTION);
    ShowMessageBox(GetMessageText(MSGBOX_PANELEMU_PRMODEL_NOTE), MsgTitle, MB_OK | MB_ICONWARNING);
}

int TPanelStart::CheckModel()
{
    return CheckPrinterModel(ctx_.Svc) == 1 ? 1 : 0;
}

int TPanelStart::PutRecord(uint16_t id, uint8_t value)
{
    TZUFParamData& set = ctx_.Svc.ParamSet2;
    std::vector<uint8_t> stream;
    if (!TZUFParamData::BuildPidRecordStream(id, {value}, stream))
        return TR_FAILED;
    set.Records = {{id, {value}}};
    set.Image = stream;
    set.ImageSize = static_cast<uint32_t>(stream.size());
    return ctx_.QuietTransfer(PidFileName(id), COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT);
}

// The language records; 0 written (or nothing to write) with the notice still
// open, 1 failed (box shown, notice ended).
int TPanelStart::WriteLanguage(TProcessNotice& notice, uint8_t language)
{
    TZUFParamData& set = ctx_.Svc.ParamSet2;
    if (ctx_.QuietTransfer("param.prm", COMM_STEXT_TFTP_PRMDL_CAP, CJ_LAN_WORK_PARAM_GET) != TR_DONE)
        return Fail(notice, MSGBOX_PACK_COMM_ERR);
    if (!set.Parse(ctx_.Svc.SelectedModelTexts())) {
        notice.End();
        return 1;
    }
    const TLanguagePlan plan = PlanLanguageRecords(set.Records);
    std::string letters;
    switch (GetOpeMode(ctx_.Svc, letters)) {
    case 0:
        break;
    case 1:
        return Fail(notice, MSGBOX_PACK_COMM_ERR);
    default:
        return Fail(notice, MSGBOX_PANELEMU_OPEMOD_NG);
    }
    if (plan.SizeError) {
        // Records of an unknown layout are left as they are.
        ShowMessageBox(GetMessageText(MSGBOX_PANELEMU_LANGREC_SIZE), MsgTitle, MB_OK | MB_ICONWARNING);
        return 0;
    }
    // Every write goes only after the write-session check; a failed check
    // stops the start, so the printer never restarts in the old language.
    if (letters == "BM") {
        ApplyLanguagePlan(set.Records, plan, language);
        if (TACSProcess(ctx_.Svc).OpenWriteSession() || !set.BuildImage())
            return Fail(notice, MSGBOX_PACK_COMM_ERR);
        if (ctx_.QuietTransfer("param.prm", COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT) != TR_DONE)
            return Fail(notice, MSGBOX_PACK_COMM_ERR);
        return 0;
    }
    if (TACSProcess(ctx_.Svc).OpenWriteSession() || PutRecord(kPanelLanguageRecordId, language) != TR_DONE)
        return Fail(notice, MSGBOX_PACK_COMM_ERR);
    if (plan.SaveOld &&
        (TACSProcess(ctx_.Svc).OpenWriteSession() || PutRecord(kSavedLanguageRecordId, plan.OldLanguage) != TR_DONE))
        return Fail(notice, MSGBOX_PACK_COMM_ERR);
    return 0;
}

int TPanelStart::RestartPrinterInMode(const TPanelMode& mode, uint8_t language)
{
    ctx_.Svc.Comm.ShowTransferErrors = 0;
    TProcessNotice modeCheck(ctx_.ServiceHost(), kProcessOpeModeCheck);
    if (WriteLanguage(modeCheck, language) != 0)
        return 1;
    modeCheck.End();
    TProcessNotice notice(ctx_.ServiceHost(), kProcessPanelRestart);
    if (TACSProcess(ctx_.Svc).OpenWriteSession())
        return Fail(notice, MSGBOX_PACK_COMM_ERR);
    const int result = ctx_.QuietTransfer(mode.RestartFile, COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    if (result == TR_FAILED || result == TR_BUSY)
        return Fail(notice, MSGBOX_PACK_COMM_ERR);
    const std::vector<uint8_t>& reply = ctx_.TransferBuffer();
    if (result == TR_REFUSED || reply.size() != PanelStart::kRestartReplySize)
        return Fail(notice, mode.RefusedId);
    if (static_cast<int16_t>((reply[16] << 8) | reply[17]) != 0)
        return Fail(notice, mode.DeclinedId);
    Wait(kRestartFirstWaitMs);
    for (int check = 0; check < kRestartCheckCount; ++check) {
        if (IsOpeMode(ctx_.Svc, mode.Letters) == 0)
            return 0;
        if (check + 1 < kRestartCheckCount)
            Wait(kRestartCheckPauseMs);
    }
    return Fail(notice, mode.NoModeId);
}
