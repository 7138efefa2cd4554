// Registration of a new serial number: in the parameter set (standard
// procedure) or, for the models 75 to 79, in the printer's own serial file.
#include "functions/ServiceFunctions.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "functions/FunctionMessages.h"
#include "functions/FunctionRules.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "services/FirmwareVersions.h"
#include "services/ServiceMessages.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

namespace {

// The old serial number in the dialog's three fields.
void SplitOldSerial(const std::string& serial, TSerialEntryForm& form)
{
    form.OldSerialModel = serial.substr(0, 3);
    form.OldSerialDest = serial.size() > 3 ? serial.substr(3, 1) : "";
    form.OldSerialNum = serial.size() > 4 ? serial.substr(4, 6) : "";
}

void RefuseSerialLength(int captionId)
{
    ShowMessageBox(kSerialFormatError, GetMessageText(captionId), MB_OK | MB_ICONERROR);
}

}  // namespace

void RegisterSerialNumber(TFunctionContext& ctx)
{
    if (!ConfirmById(TTL_SERIAL_ENT_CONF, MSGBOX_SERIAL_RECV_CONF))
        return;
    if (RequireOpeMode(ctx.Svc, "BM") == 1)
        return;
    TProcessNotice idRead(ctx.ServiceHost(), kProcessDownload);
    int result = ctx.Transfer("OrvikModuleId", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    idRead.End();
    if (result != TR_DONE)
        return;
    const std::vector<uint8_t>& id = ctx.TransferBuffer();
    if (id.size() < 4) {
        ShowMessageBox(kModuleIdSizeError, kDataErrorCaption, MB_OK | MB_ICONERROR);
        return;
    }
    ctx.Svc.PrinterModuleId = ReadBe32(id.data());
    TZUFParamData& set = ctx.Svc.ParamSet2;
    TProcessNotice paramRead(ctx.ServiceHost(), kProcessDownload);
    result = ctx.Transfer("param.prm", COMM_STEXT_TFTP_PRMDL_CAP, CJ_LAN_WORK_PARAM_GET);
    if (result != TR_DONE || !set.Parse(ctx.Svc.SelectedModelTexts()))
        return;
    paramRead.End();

    TSerialEntryForm form;
    uint16_t recordId = 0;
    uint32_t recordSize = 0;
    ctx.Svc.SelectedSerialRecord(recordId, recordSize);
    std::vector<uint8_t> bytes;
    std::string serial;
    if (GetParamRecord(recordId, recordSize, bytes, set.Records) == 0) {
        BytesToText(serial, bytes);
        SplitOldSerial(TextUpToNul(serial), form);
    } else {
        form.OldSerialModel = "---";
        form.OldSerialDest = "-";
        form.OldSerialNum = "------";
    }
    form.EntryEnabled = true;
    if (!ctx.ServiceHost().RunSerialEntry(form))
        return;
    const std::string entered = form.NewSerialModel + form.NewSerialDest + form.NewSerialNum;
    if (!IsCompleteSerialText(entered)) {
        RefuseSerialLength(TTL_SERIAL_ENT_CONF);
        return;
    }
    if (!set.BuildImage())
        return;
    const std::string question = FormatText(GetMessageText(MSGBOX_ENTRY_SERIALNO_CONF), {entered});
    if (ShowMessageBox(question, GetMessageText(TTL_SERIAL_ENT_CONF), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (RequireOpeMode(ctx.Svc, "BM") == 1)
        return;
    if (!WriteParamSet2(ctx))
        return;
    ctx.Svc.TakeWrittenSerial(entered);
    TellById(TTL_SERIAL_ENT_CONF, MSGBOX_SERIAL_ENT_FIN, MB_ICONINFORMATION);
    ctx.Host().AutoModelSelect();
}

void RegisterJbSerialNumber(TFunctionContext& ctx)
{
    const std::string caption = GetMessageText(MAIN_BUTTON_SERIAL_ETRY_CAP);
    int result = 0;
    {
        TResendPermissionScope resend(ctx.Svc.Comm);
        ctx.Svc.Comm.RetryOnTimeout = 0;
        const TProcessNotice notice(ctx.ServiceHost(), kProcessDownload);
        result = ctx.QuietTransfer("serialnum", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    }
    if (result != TR_DONE) {
        ShowTransferFailure(MAIN_BUTTON_SERIAL_ETRY_CAP, result);
        return;
    }
    std::string registered;
    if (!PrinterBytesToText(registered, ctx.TransferBuffer()))
        registered.clear();
    if (registered != "N/A") {
        ShowMessageBox(FormatText(GetMessageText(MSGBOX_SNOENT_GT_ALRDYREG), {registered}), caption,
                       MB_OK | MB_ICONINFORMATION);
        return;
    }
    TSerialEntryForm form;
    TMachineTypeRecord().ListSerialTagsByName(ctx.Svc.SelectedModelName(), form.NewSerialTags);
    form.EntryEnabled = true;
    ctx.NewSerialText.clear();
    if (!ctx.ServiceHost().RunSerialEntry(form))
        return;
    ctx.NewSerialText = form.NewSerialModel + form.NewSerialDest + form.NewSerialNum;
    // Nothing of another length is ever written to the printer.
    if (!IsCompleteSerialText(ctx.NewSerialText)) {
        RefuseSerialLength(MAIN_BUTTON_SERIAL_ETRY_CAP);
        return;
    }
    if (ShowMessageBox(FormatText(GetMessageText(MSGBOX_ENTRY_SERIALNO_CONF), {ctx.NewSerialText}), caption,
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    std::vector<uint8_t>& buffer = ctx.TransferBuffer();
    buffer.assign(ctx.NewSerialText.begin(), ctx.NewSerialText.end());
    TProcessNotice notice(ctx.ServiceHost(), kProcessUpload);
    result = ctx.QuietTransfer("mgrserial", COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_PUT);
    notice.End();
    if (result != TR_DONE) {
        ShowTransferFailure(MAIN_BUTTON_SERIAL_ETRY_CAP, result);
        return;
    }
    ctx.Svc.TakeWrittenSerial(ctx.NewSerialText);
    TellById(MAIN_BUTTON_SERIAL_ETRY_CAP, MSGBOX_SERIAL_ENT_FIN, MB_ICONINFORMATION);
}
