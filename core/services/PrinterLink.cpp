#include "services/PrinterLink.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "transport/CommJob.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <algorithm>

namespace {

constexpr const char* kUnknownModel = "unknown";
constexpr const char* kDisconnectModel = "disconnect";

std::string Piece(const std::string& text, size_t pos, size_t n)
{
    return pos < text.size() ? text.substr(pos, n) : std::string();
}

// The serial-number tag: three characters, four for the board whose tag has four.
std::string SerialTagOf(const std::string& serial, const std::vector<std::string>& boardTags)
{
    const bool fourLetter =
        std::any_of(boardTags.begin(), boardTags.end(), [](const std::string& t) { return t.size() == 4; });
    return serial.substr(0, fourLetter ? 4 : 3);
}

}  // namespace

void TPrinterLink::Fail(TProcessNotice& notice, int captionId, int textId, unsigned icon, const char* selectModel)
{
    if (selectModel)
        ctx_.Host().SelectModel(selectModel);
    ShowMessageById(captionId, textId, MB_OK | icon);
    notice.End();
}

bool TPrinterLink::Run()
{
    linked_ = false;
    const bool again = RunSteps();
    if (!linked_)
        ctx_.ForgetLinkedPrinter();
    return again;
}

bool TPrinterLink::RunSteps()
{
    ctx_.Comm.Target->SetPort(StandardPort);
    // One notice over the whole link: each step ends it where its path needs
    // (before or after its box), and the scope on every other way out.
    TProcessNotice notice(ctx_.Host(), PROCESS_MODEL_CHECK);
    const int r = ctx_.QuietTransfer("OrvikModuleId", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    if (FailedOrBusy(r))
        return SerialFileFallback(notice);
    if (r == TR_REFUSED) {
        Fail(notice, TTL_DETERMINATION_ERROR, MSGBOX_LINK_MAIN_FW_UPDATE, MB_ICONERROR, kUnknownModel);
        return false;
    }
    IdentifyByModuleId(notice);
    return false;
}

bool TPrinterLink::SerialFileFallback(TProcessNotice& notice)
{
    TServiceHost& host = ctx_.Host();
    ctx_.Comm.Target->SetPort(AlternatePort);
    ctx_.Comm.RetryOnTimeout = 0;
    const int r = ctx_.QuietTransfer("serialnum", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    if (r == TR_REFUSED) {
        Fail(notice, TTL_PACK_COMM_ERROR, MSGBOX_RFN_NONSPT_ERR, MB_ICONERROR, nullptr);
        return false;
    }
    if (FailedOrBusy(r)) {
        const int answer = ShowMessageById(TTL_PACK_COMM_ERROR, MSGBOX_LINK_ERR_RETRY_CONF,
                                           MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDNO)
            host.SelectModel(kDisconnectModel);
        notice.End();
        return answer == IDYES;
    }
    std::string serial;
    PrinterBytesToText(serial, ctx_.TransferBuffer());
    if (serial == "N/A") {
        Fail(notice, TTL_DETERMINATION_ERROR, MSGBOX_LINK_SERIAL_NONE_CHECK, MB_ICONERROR, kUnknownModel);
        return false;
    }
    LinkedModel = TMachineTypeRecord().GetNameBySerial(serial, 1);
    if (LinkedModel == "-") {
        host.SelectModel(kUnknownModel);
        ShowMessageById(TTL_DETERMINATION_ERROR, MSGBOX_LINK_MODEL_NOT_FOUND, MB_OK | MB_ICONERROR);
    } else {
        host.SelectModel(LinkedModel);
    }
    notice.End();
    ShowMessageById(TTL_AUTO_MODEL_SEL, MSGBOX_AUTOPM_SEL_FIN, MB_OK | MB_ICONINFORMATION);
    return false;
}

void TPrinterLink::IdentifyByModuleId(TProcessNotice& notice)
{
    const std::vector<uint8_t> buf = ctx_.TransferBuffer();
    if (buf.size() != 4 || AllBytesEqual(buf, 0)) {
        Fail(notice, TTL_DETERMINATION_ERROR, MSGBOX_ENTRY_MODULEID_ERROR, MB_ICONERROR, kUnknownModel);
        return;
    }
    const uint32_t id = ReadBe32(buf.data());
    TMachineTypeRecord table;
    const std::string model = table.GetNameByModuleId(id, 1);
    if (model == "-" || !FindModelDefine(model)) {
        Fail(notice, TTL_DETERMINATION_ERROR, MSGBOX_LINK_MODEL_NOT_FOUND, MB_ICONERROR, kUnknownModel);
        return;
    }
    ctx_.PrinterModuleId = id;
    std::vector<std::string> tags;
    table.ListSerialTagsByModuleId(id, tags);
    if (tags.empty()) {
        Fail(notice, TTL_DETERMINATION_ERROR, MSGBOX_LINK_MODEL_NOT_FOUND, MB_ICONERROR, kUnknownModel);
        return;
    }

    TZUFParamData& set = ctx_.ParamSet2;
    set.Records.clear();
    FillBytes(set.Image, 0xFF);
    uint16_t recId = 0;
    uint32_t recSize = 0;
    ctx_.SerialRecordOf(model, recId, recSize);

    int r = ctx_.QuietTransfer(PidFileName(recId), COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET);
    if (FailedOrBusy(r)) {
        Fail(notice, TTL_PACK_COMM_ERROR, MSGBOX_LINK_COMM_ERR_CONF, MB_ICONERROR, kUnknownModel);
        return;
    }
    if (r == TR_DONE && set.ParsePidReply(false) != 0) {
        Fail(notice, TTL_DETERMINATION_ERROR, MSGBOX_LINK_SERIAL_NONE_CHECK, MB_ICONERROR, kUnknownModel);
        return;
    }
    if (r == TR_REFUSED) {
        r = ctx_.QuietTransfer("param.prm", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET);
        if (FailedOrBusy(r)) {
            Fail(notice, TTL_PACK_COMM_ERROR, MSGBOX_LINK_COMM_ERR_CONF, MB_ICONERROR, kUnknownModel);
            return;
        }
        if (r == TR_REFUSED) {
            Fail(notice, TTL_DETERMINATION_ERROR, MSGBOX_LINK_MAIN_FW_UPDATE, MB_ICONERROR, kUnknownModel);
            return;
        }
        if (AllBytesEqual(set.Image, 0xFF)) {
            Fail(notice, TTL_PRINTER_SERIAL_CONF, MSGBOX_PRINTER_PARAM_NONE, MB_ICONWARNING, kUnknownModel);
            return;
        }
        if (!set.Parse(ctx_.SelectedModelTexts())) {
            ctx_.Host().SelectModel(kUnknownModel);
            notice.End();
            return;
        }
    }

    std::vector<uint8_t> record;
    const int g = GetParamRecord(recId, recSize, record, set.Records);
    if (g == 0 && (record.size() != recSize || AllBytesEqual(record, 0) || AllBytesEqual(record, 0xFF))) {
        Fail(notice, TTL_DETERMINATION_ERROR, MSGBOX_SERIAL_ENTRY_CONF, MB_ICONERROR, kUnknownModel);
        return;
    }
    const bool noDigits =
        record.size() >= 10 && std::all_of(record.begin() + 4, record.begin() + 10, [](uint8_t b) { return b == '0'; });
    if (g != 0 || noDigits) {
        OfferRegistration(notice, MSGBOX_LINK_SERIAL_NONE_CHGBM, MSGBOX_LINK_SERIAL_NONE_ENTRY);
        return;
    }
    std::string serial;
    PrinterBytesToText(serial, record);
    ctx_.PrinterSerial = serial;
    const std::string tag = SerialTagOf(serial, tags);
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) {
        OfferRegistration(notice, MSGBOX_LINK_SERIAL_DIFF_BM_CHANGE, MSGBOX_LINK_SERIAL_DIFF_CHANGE);
        return;
    }
    Success(notice, table.GetNameBySerial(serial, 1), serial);
}

void TPrinterLink::OfferRegistration(TProcessNotice& notice, int prModeTextId, int otherModeTextId)
{
    TServiceHost& host = ctx_.Host();
    if (IsOpeMode(ctx_, "PR") == 0) {
        Fail(notice, TTL_DETERMINATION_ERROR, prModeTextId, MB_ICONWARNING, nullptr);
        return;
    }
    ShowMessageById(TTL_DETERMINATION_ERROR, otherModeTextId, MB_OK | MB_ICONWARNING);
    if (RegisterSerialNumber() == 0) {
        host.SelectModel(LinkedModel);
        ShowMessageById(TTL_SERIAL_ENT_CONF, MSGBOX_SERIAL_ENT_FIN, MB_OK | MB_ICONINFORMATION);
    }
    notice.End();
}

void TPrinterLink::Success(TProcessNotice& notice, const std::string& model, const std::string& serial)
{
    TServiceHost& host = ctx_.Host();
    host.SelectModel(model);
    bool changed = ctx_.SerialLabel != serial;
    std::string mainVersion = "-", subVersion;
    GetFirmwareVersions(ctx_, mainVersion, subVersion, false);
    changed = changed || ctx_.FwVerLabel != mainVersion;
    ctx_.SetHeaderLabels(serial, mainVersion);
    linked_ = true;
    notice.End();

    if (host.AutoBackupEnabled() && (changed || ctx_.SerialLabel == "-" || ctx_.FwVerLabel == "-")) {
        ctx_.ActionTag = kLinkActionTag;
        if (host.RunAutoBackup() != 1) {
            ShowMessageBox(BackupFailedText(ctx_.ActionTag, ctx_.FileFailure),
                           GetMessageText(MAIN_BUTTON_PRNINF_BKUP_CAP), MB_OK | MB_ICONWARNING);
            return;
        }
    }
    ShowMessageById(TTL_AUTO_MODEL_SEL, MSGBOX_AUTOPM_SEL_FIN, MB_OK | MB_ICONINFORMATION);
}

int TPrinterLink::RegisterSerialNumber()
{
    TZUFParamData& set = ctx_.ParamSet2;
    ctx_.Comm.ShowTransferErrors = 1;
    if (ctx_.TransferFile("param.prm", COMM_STEXT_TFTP_PRMDL_CAP, CJ_LAN_WORK_PARAM_GET) != TR_DONE)
        return 1;
    if (!set.Parse(ctx_.SelectedModelTexts()))
        return 1;
    uint16_t recId = 0;
    uint32_t recSize = 0;
    ctx_.SelectedSerialRecord(recId, recSize);

    TSerialEntryForm form;
    std::vector<uint8_t> record;
    std::string old;
    if (GetParamRecord(recId, recSize, record, set.Records) == 0 && PrinterBytesToText(old, record)) {
        form.OldSerialModel = Piece(old, 0, 3);
        form.OldSerialDest = Piece(old, 3, 1);
        form.OldSerialNum = Piece(old, 4, 6);
    } else {
        form.OldSerialModel = "---";
        form.OldSerialDest = "-";
        form.OldSerialNum = "------";
    }
    form.EntryEnabled = true;
    TMachineTypeRecord table;
    table.ListSerialTagsByModuleId(ctx_.PrinterModuleId, form.NewSerialTags);
    if (!ctx_.Host().RunSerialEntry(form))
        return 1;
    if (!set.BuildImage())
        return 1;

    const std::string serial = form.NewSerialModel + form.NewSerialDest + form.NewSerialNum;
    MsgCaption = GetMessageText(TTL_SERIAL_ENT_CONF);
    MsgFormat = GetMessageText(MSGBOX_ENTRY_SERIALNO_CONF);
    MsgText = FormatText(MsgFormat, {serial});
    if (ShowMessageBox(MsgText, MsgCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 1;
    LinkedModel = table.GetNameBySerial(serial, 1);

    if (IsOpeMode(ctx_, "PR") == 0) {
        // One record as a single-record file; nothing goes out when the record
        // cannot be put into one.
        std::vector<uint8_t> stream;
        if (GetParamRecord(recId, recSize, record, set.Records) != 0 ||
            !TZUFParamData::BuildPidRecordStream(recId, record, stream)) {
            ShowMessageBox(kSerialRecordError, kDataErrorCaption, MB_OK | MB_ICONERROR);
            return 1;
        }
        set.Image = stream;
        if (ctx_.QuietTransfer(PidFileName(recId), COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT) == TR_DONE)
            return 0;
        ShowMessageById(TTL_PACK_COMM_ERROR, MSGBOX_PACK_COMM_ERR, MB_OK | MB_ICONERROR);
        return 1;
    }
    if (IsOpeMode(ctx_, "BM") == 0) {
        TACSProcess session(ctx_);
        if (session.OpenWriteSession() ||
            ctx_.QuietTransfer("param.prm", COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT) != TR_DONE) {
            ShowMessageById(TTL_PACK_COMM_ERROR, MSGBOX_PACK_COMM_ERR, MB_OK | MB_ICONERROR);
            return 1;
        }
        return 0;
    }
    ShowMessageById(TTL_SERIAL_ENT_CONF, MSGBOX_SERIAL_ENT_FIN, MB_OK | MB_ICONINFORMATION);
    return 1;
}
