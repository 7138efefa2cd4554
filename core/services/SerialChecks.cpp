#include "services/SerialChecks.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "services/FirmwareVersions.h"
#include "services/ServiceMessages.h"
#include "transport/CommJob.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <cstdio>

namespace {

int ReadWorkFile(TServiceContext& ctx, const std::string& name)
{
    return ctx.QuietTransfer(name, COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET);
}

void ResetWorkSet(TServiceContext& ctx)
{
    ctx.ParamSet2.Records.clear();
    FillBytes(ctx.ParamSet2.Image, 0xFF);
}

bool BlankImage(const std::vector<uint8_t>& image)
{
    return image.empty() || AllBytesEqual(image, 0xFF);
}

// With "unknown" selected the engineer may go on without a serial number: the
// identity of a printer linked before must not stay behind.
void ForgetLinkedSerial(TServiceContext& ctx)
{
    ctx.PrinterSerial.clear();
    ctx.PrinterMachineType = 0;
    ctx.PrinterInkKind = 0;
    ctx.SerialLabel = "-";
    ctx.Host().HeaderChanged();
}

// "unknown": the question whether to go on without a serial number (0 go on,
// 1 stop); any other model: the warning, 1.
int NoSerialRecord(TServiceContext& ctx)
{
    if (ctx.UnknownSelected()) {
        if (ShowMessageById(TTL_PRINTER_SERIAL_CONF, MSGBOX_PRINTER_NONSERIAL_CONT, MB_OKCANCEL | MB_ICONQUESTION) !=
            IDOK)
            return 1;
        ForgetLinkedSerial(ctx);
        return 0;
    }
    ShowMessageById(TTL_PRINTER_SERIAL_CONF, MSGBOX_PRINTER_SERIAL_ENT_CONF, MB_OK | MB_ICONWARNING);
    return 1;
}

void ShowCommError(int textId)
{
    ShowMessageById(TTL_PACK_COMM_ERROR, textId, MB_OK | MB_ICONERROR);
}

// Steps of the serial check up to the record list holding the printer's
// records: 0 read, 1 stop, 2 go on without a serial number.
int ReadSerialRecords(TServiceContext& ctx, uint16_t recId)
{
    int r = ReadWorkFile(ctx, PidFileName(recId));
    if (FailedOrBusy(r)) {
        ShowCommError(MSGBOX_PACK_COMM_ERR);
        return 1;
    }
    if (r == TR_DONE) {
        if (ctx.ParamSet2.ParsePidReply(false) == 0)
            return 0;
        return NoSerialRecord(ctx) == 0 ? 2 : 1;
    }
    r = ReadWorkFile(ctx, "param.prm");
    if (FailedOrBusy(r)) {
        ShowCommError(MSGBOX_PACK_COMM_ERR);
        return 1;
    }
    if (r == TR_REFUSED) {
        ShowCommError(MSGBOX_RFN_NONSPT_ERR);
        return 1;
    }
    if (BlankImage(ctx.ParamSet2.Image)) {
        if (ctx.UnknownSelected()) {
            ForgetLinkedSerial(ctx);
            return 2;
        }
        ShowMessageById(TTL_PRINTER_SERIAL_CONF, MSGBOX_PRINTER_PARAM_NONE, MB_OK | MB_ICONWARNING);
        return 1;
    }
    return ctx.ParamSet2.Parse(ctx.SelectedModelTexts()) ? 0 : 1;
}

bool TagMatches(const std::string& serial, const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags) {
        if (serial.size() >= 3 && tag.size() >= 3 && serial.compare(0, 3, tag, 0, 3) == 0)
            return true;
    }
    return false;
}

void ReadInkKind(TServiceContext& ctx)
{
    ctx.PrinterInkKind = 0;
    TZUFParamData& set = ctx.ParamSet2;
    const size_t before = set.Records.size();
    // A failing read shows the transfer's own box.
    ctx.Comm.ShowTransferErrors = 1;
    if (ctx.TransferFile(PidFileName(kInkKindRecordId), COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET) != TR_DONE)
        return;
    if (set.ParsePidReply(false) != 0)
        return;
    const TParamRecordList fresh(set.Records.begin() + static_cast<long>(before), set.Records.end());
    std::vector<uint8_t> kind;
    if (GetParamRecord(kInkKindRecordId, 1, kind, fresh) == 0)
        ctx.PrinterInkKind = kind[0];
}

}  // namespace

std::string PidFileName(uint16_t recordId)
{
    char name[16];
    std::snprintf(name, sizeof name, "%04X.pid", recordId);
    return name;
}

int CheckPrinterSerial(TServiceContext& ctx)
{
    uint16_t recId = 0;
    uint32_t recSize = 0;
    ctx.SelectedSerialRecord(recId, recSize);
    const TProcessNotice notice(ctx.Host(), PROCESS_MODEL_CHECK);

    ResetWorkSet(ctx);
    const int read = ReadSerialRecords(ctx, recId);
    if (read != 0)
        return read == 2 ? 0 : 1;

    std::vector<uint8_t> record;
    if (GetParamRecord(recId, recSize, record, ctx.ParamSet2.Records) != 0)
        return NoSerialRecord(ctx);
    if (record.size() != recSize || recSize == 0 || AllBytesEqual(record, 0)) {
        ShowMessageBox(kSerialFormatError, kDataErrorCaption, MB_OK | MB_ICONERROR);
        return 1;
    }
    std::string serial;
    PrinterBytesToText(serial, record);
    ctx.PrinterSerial = serial;

    std::vector<uint8_t> type;
    ctx.PrinterMachineType = GetParamRecord(kMachineTypeRecordId, 4, type, ctx.ParamSet2.Records) == 0
                                 ? ReadBe32(type.data())
                                 : 0;

    const std::string& model = ctx.SelectedModelName();
    std::vector<std::string> tags;
    TMachineTypeRecord().ListSerialTagsByName(model, tags);
    const bool czAcceptsOq = model.rfind("CZ", 0) == 0 && serial.rfind("OQ", 0) == 0;
    if (!TagMatches(serial, tags) && !czAcceptsOq) {
        if (!ctx.UnknownSelected()) {
            ShowMessageById(TTL_PRINTER_SERIAL_CONF, MSGBOX_PRINTER_SERIAL_MISMATCH, MB_OK | MB_ICONWARNING);
            return 1;
        }
        const std::string text = GetMessageText(MSGBOX_PRINTER_SERIAL_CONF) + FormatText("\nSerial:%s", {serial});
        if (ShowMessageBox(text, GetMessageText(TTL_PRINTER_SERIAL_CONF), MB_YESNO | MB_ICONWARNING) != IDYES)
            return 1;
    }

    ReadInkKind(ctx);
    std::string mainVersion = "-", subVersion;
    GetFirmwareVersions(ctx, mainVersion, subVersion, false);
    ctx.SetHeaderLabels(ctx.PrinterSerial, mainVersion);
    return 0;
}

int GetSerialFromParamPrm(TServiceContext& ctx, std::string& serial)
{
    uint16_t recId = 0;
    uint32_t recSize = 0;
    ctx.SelectedSerialRecord(recId, recSize);
    serial.clear();
    ResetWorkSet(ctx);
    if (ReadWorkFile(ctx, "param.prm") != TR_DONE)
        return 1;
    if (BlankImage(ctx.ParamSet2.Image) || !ctx.ParamSet2.Parse(ctx.SelectedModelTexts()))
        return 1;
    std::vector<uint8_t> record;
    if (GetParamRecord(recId, recSize, record, ctx.ParamSet2.Records) != 0)
        return 1;
    if (record.size() != recSize || recSize == 0 || AllBytesEqual(record, 0))
        return 1;
    PrinterBytesToText(serial, record);
    return 0;
}

int CheckPidModelCode(TServiceContext& ctx, uint16_t recordId)
{
    ctx.ParamSet2.Records.clear();
    ctx.Comm.ShowTransferErrors = 0;
    if (recordId == 0)
        return 0;
    const int r = ReadWorkFile(ctx, PidFileName(recordId));
    if (FailedOrBusy(r)) {
        ShowCommError(MSGBOX_PACK_COMM_ERR);
        return r;
    }
    if (r == TR_REFUSED)
        return r;
    if (ctx.ParamSet2.ParsePidReply(false) != 0) {
        ShowMessageById(TTL_PRINTER_SELECT_NO_CONF, MSGBOX_PRINTER_SELECT_NO_CONF, MB_OK | MB_ICONWARNING);
        return 1;
    }
    const TParamRecordList& records = ctx.ParamSet2.Records;
    if (records.empty() || records.front().ID != recordId || records.front().Data.size() != 4) {
        ShowMessageBox(kModelCodeFormatError, kDataErrorCaption, MB_OK | MB_ICONERROR);
        return 1;
    }
    const std::vector<uint8_t>& d = records.front().Data;
    const uint16_t code = static_cast<uint16_t>((d[2] << 8) | d[3]);
    if (code == TMachineTypeRecord().GetModelCodeByName(ctx.SelectedModelName()))
        return 0;
    ShowMessageById(TTL_PRINTER_TYPE_CONF, MSGBOX_MACHINE_TYPE_DISAG, MB_OK | MB_ICONWARNING);
    return 1;
}
