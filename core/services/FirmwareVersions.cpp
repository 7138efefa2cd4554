#include "services/FirmwareVersions.h"

#include "common/ByteConv.h"
#include "firmware/InstIqData.h"
#include "services/ServiceMessages.h"
#include "transport/CommJob.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <optional>

namespace {

void ShowCommError()
{
    ShowMessageById(TTL_PACK_COMM_ERROR, MSGBOX_PACK_COMM_ERR, MB_OK | MB_ICONERROR);
}

void ShowOpeModeSizeError()
{
    ShowMessageBox(kOpeModeSizeError, kDataErrorCaption, MB_OK | MB_ICONERROR);
}

int ReadOpeMode(TServiceContext& ctx, int progressMessageId)
{
    return ctx.QuietTransfer("Ope.mod", progressMessageId, CJ_LAN_DATA_GET);
}

// The first five bytes of a version file as text (cut or zero-padded).
std::string FiveByteText(std::vector<uint8_t> bytes, const std::string& previous)
{
    bytes.resize(5, 0);
    std::string text = previous;
    PrinterBytesToText(text, bytes);
    return text;
}

// A sub-controller version file of the older printers.
int ReadSubVersionFile(TServiceContext& ctx, const char* name, std::string& text)
{
    const int r = ctx.QuietTransfer(name, COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    if (FailedOrBusy(r))
        return r;
    if (r == TR_REFUSED) {
        text = kVersionNonSupport;
        return r;
    }
    std::vector<uint8_t>& buf = ctx.TransferBuffer();
    text = (buf.empty() || buf[0] == 0) ? kVersionDisconnect : FiveByteText(buf, text);
    return r;
}

bool IsVersionText(const std::string& text)
{
    return text != kVersionNonSupport && text != kVersionDisconnect;
}

// One read of the older version files: -1 when it was answered, else the
// query's result (2 with "nonsupport" for a refusal, 1 after the box).
int ReadOlderFile(TServiceContext& ctx, const char* name, int progressMessageId, std::string& mainVersion,
                  std::string& subVersion)
{
    const int r = ctx.QuietTransfer(name, progressMessageId, CJ_LAN_DATA_GET);
    if (r == TR_REFUSED) {
        mainVersion = subVersion = kVersionNonSupport;
        return 2;
    }
    if (FailedOrBusy(r)) {
        ShowCommError();
        return 1;
    }
    return -1;
}

// The versions of a printer without inst.iq.
int ReadOlderVersionFiles(TServiceContext& ctx, std::string& mainVersion, std::string& subVersion)
{
    int r = ReadOlderFile(ctx, "Ope.mod", COMM_STEXT_TFTP_DATAUL_CAP, mainVersion, subVersion);
    if (r >= 0)
        return r;
    const std::vector<uint8_t> mode = ctx.TransferBuffer();
    if (mode.size() < 2) {
        ShowOpeModeSizeError();
        return 1;
    }
    const bool modePR = mode[0] == 'P' && mode[1] == 'R';

    r = ReadOlderFile(ctx, "Main.ver", COMM_STEXT_TFTP_DATADL_CAP, mainVersion, subVersion);
    if (r >= 0)
        return r;
    mainVersion = FiveByteText(ctx.TransferBuffer(), mainVersion);

    if (!modePR)
        return 0;
    // Both sub-controller files are read; the sub version is the first of them
    // that holds a version, else what the first one gave.
    std::string head, second;
    for (auto [name, text] : {std::pair<const char*, std::string*>{"Hcnt.ver", &head}, {"Bcnt.ver", &second}}) {
        if (FailedOrBusy(ReadSubVersionFile(ctx, name, *text))) {
            ShowCommError();
            return 1;
        }
    }
    subVersion = (IsVersionText(head) || !IsVersionText(second)) ? head : second;
    return 0;
}

}  // namespace

bool PrinterBytesToText(std::string& text, const std::vector<uint8_t>& bytes)
{
    std::string raw;
    if (!BytesToText(raw, bytes))
        return false;
    text = TextUpToNul(raw);
    return true;
}

std::string DottedVersion(const std::string& version)
{
    if (version.empty())
        return ".";
    return version.substr(0, 1) + "." + version.substr(1);
}

int GetFirmwareVersions(TServiceContext& ctx, std::string& mainVersion, std::string& subVersion, bool showProcess)
{
    // Only a notice this read began is ended: a caller's own notice stays.
    std::optional<TProcessNotice> notice;
    if (showProcess)
        notice.emplace(ctx.Host(), PROCESS_DOWNLOAD);
    instiq_entry_data versions;
    const int r = ctx.ReadInstIq(versions);
    notice.reset();

    if (FailedOrBusy(r)) {
        ShowCommError();
        return 1;
    }
    if (r == TR_REFUSED)
        return ReadOlderVersionFiles(ctx, mainVersion, subVersion);

    mainVersion = versions.main_version == kVersionUnknown ? versions.main_version
                                                            : DottedVersion(versions.main_version);
    if (versions.subctrl_version != kVersionUnknown)
        subVersion = DottedVersion(versions.subctrl_version);
    else if (versions.subctrl_version2.empty() || versions.subctrl_version2 == kVersionUnknown)
        subVersion = kVersionUnknown;
    else
        subVersion = DottedVersion(versions.subctrl_version2);
    return 0;
}

int GetOpeMode(TServiceContext& ctx, std::string& mode)
{
    const int r = ReadOpeMode(ctx, COMM_STEXT_TFTP_DATADL_CAP);
    if (FailedOrBusy(r))
        return 1;
    if (r == TR_REFUSED)
        return 2;
    const std::vector<uint8_t>& buf = ctx.TransferBuffer();
    if (buf.size() != 2)
        return 3;
    PrinterBytesToText(mode, buf);
    return 0;
}

int IsOpeMode(TServiceContext& ctx, const std::string& mode)
{
    const int r = ReadOpeMode(ctx, COMM_STEXT_TFTP_DATAUL_CAP);
    if (r != TR_DONE)
        return r;
    const std::vector<uint8_t>& buf = ctx.TransferBuffer();
    if (buf.size() != 2 || AllBytesEqual(buf, 0))
        return 1;
    std::string text;
    if (!PrinterBytesToText(text, buf))
        return 1;
    return text == mode ? 0 : 1;
}

int RequireOpeMode(TServiceContext& ctx, const std::string& required)
{
    const TProcessNotice notice(ctx.Host(), PROCESS_OPEMODE_CHECK);
    const int r = ReadOpeMode(ctx, COMM_STEXT_TFTP_DATAUL_CAP);
    int result = 1;
    const std::vector<uint8_t>& buf = ctx.TransferBuffer();
    std::string mode;
    if (FailedOrBusy(r)) {
        ShowCommError();
    } else if (r == TR_REFUSED) {
        ShowMessageById(TTL_PACK_COMM_ERROR, MSGBOX_RFN_NONSPT_ERR, MB_OK | MB_ICONERROR);
    } else if (buf.empty()) {
        // no answer to show
    } else if (buf.size() != 2 || AllBytesEqual(buf, 0)) {
        ShowOpeModeSizeError();
    } else {
        PrinterBytesToText(mode, buf);
        if (mode == required || (required == "PR" && (mode == "DG" || mode == "MT")))
            result = 0;
        else
            ShowMessageById(TTL_OPE_MODE_CONF, required == "BM" ? MSGBOX_OPEMODE_NOT_BM : MSGBOX_OPEMODE_NOT_PR,
                            MB_OK | MB_ICONWARNING);
    }
    return result;
}
