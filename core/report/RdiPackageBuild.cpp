// The remote-diagnosis package of the linked printer: the printer information,
// the report written through a working file in the backup folder, the status
// report, the event log and the panel data, assembled in memory.
#include "report/TolvLinkage.h"

#include "common/ByteConv.h"
#include "common/PcHelpers.h"
#include "common/SafeName.h"
#include "functions/FunctionNames.h"
#include "monitor/SysRptBinaryData.h"
#include "report/PrinterInfoGather.h"
#include "report/ReportText.h"
#include "services/ServiceContext.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"

#include <random>

namespace {

constexpr size_t kPanelDataSmall = 128;
constexpr size_t kPanelDataLarge = 208;

// A header text of a byte field: up to its first zero byte; empty when the
// conversion refuses the field (it has shown its box).
std::string FieldText(const std::vector<uint8_t>& field)
{
    std::string text;
    if (!BytesToText(text, field))
        return {};
    return TextUpToNul(text);
}

std::string HcntHeaderText(const acs_binary_record& record)
{
    const std::vector<uint8_t>* field = nullptr;
    switch (HcntVersionOf(record, field)) {
    case THcntVersion::Unknown:
        return "-";
    case THcntVersion::Disconnected:
        return "disconnect";
    case THcntVersion::Text:
        break;
    }
    return FieldText(*field);
}

}  // namespace

TRdiRandomDraw RdiRandomDraws(const TSystemTime& t)
{
    return [generator = std::mt19937(static_cast<uint32_t>(t.year + t.month + t.day + t.hour + t.minute +
                                                          t.second))]() mutable {
        return static_cast<uint32_t>(generator());
    };
}

int TTolvLinkage::ReadEventLog(TServiceContext& ctx, std::vector<uint8_t>& out)
{
    const int result = ctx.QuietTransfer("event.iq", COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_GET);
    if (result == TR_REFUSED)
        return EVLOG_REFUSED;
    if (result != TR_DONE)
        return EVLOG_FAILED;
    const std::vector<uint8_t>& received = ctx.TransferBuffer();
    if (received.empty())
        return EVLOG_EMPTY;
    if (AllBytesEqual(received, 0))
        return EVLOG_ALL_ZERO;
    out = received;
    return EVLOG_READ;
}

int TTolvLinkage::BuildRdiPackage(TServiceContext& ctx, const std::string& actionTag, std::vector<uint8_t>& package)
{
    const TSystemTime now = host_->LocalTime();
    ctx.FileFailure.clear();

    acs_binary_record record;
    const int gathered = GatherPrinterInfo(ctx, record);
    if (gathered != GATHER_DONE)
        return gathered == GATHER_PARSE_FAILED ? RDI_PARAM_PARSE : RDI_INFO_FAILED;
    const std::string serialText = FieldText(record.serial_number);

    if (ctx.QuietTransfer("errlog.hst", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_HISTORY_GET) != TR_DONE)
        return RDI_ERRLOG_FAILED;

    TRdiPackageContent content;
    content.Year = static_cast<uint16_t>(now.year);
    content.Month = static_cast<uint8_t>(now.month);
    content.Day = static_cast<uint8_t>(now.day);
    content.Hour = static_cast<uint8_t>(now.hour);
    content.Minute = static_cast<uint8_t>(now.minute);
    content.Second = static_cast<uint8_t>(now.second);
    switch (WorkingReport(ctx, MakeSafeName(TrimSerialTail(serialText)), now, actionTag, record, content.Report)) {
    case 1: return RDI_WRITE_FAILED;
    case 2: return RDI_READBACK_FAILED;
    default: break;
    }

    int result = ctx.QuietTransfer("Sys.rpt", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    if (result == TR_DONE) {
        if (ctx.TransferBuffer().size() != SYSRPT_SIZE)
            return RDI_SYSRPT_FAILED;
        content.StatusReport = ctx.TransferBuffer();
    } else if (result != TR_REFUSED) {
        return RDI_SYSRPT_FAILED;
    }

    const int events = ReadEventLog(ctx, content.EventLog);
    if (events != EVLOG_READ && events != EVLOG_REFUSED)
        return RDI_EVENT_FAILED;

    result = ctx.QuietTransfer("PnlDt", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    if (result == TR_DONE) {
        const size_t size = ctx.TransferBuffer().size();
        if (size != kPanelDataSmall && size != kPanelDataLarge)
            return RDI_PANEL_FAILED;
        content.PanelData = ctx.TransferBuffer();
    } else if (result != TR_REFUSED) {
        return RDI_PANEL_FAILED;
    }

    content.ToolVersion = GetAppFileVersion();
    content.SerialNo = serialText;
    content.MainFwVersion = FieldText(record.main_fw_version);
    content.HcntFwVersion = HcntHeaderText(record);
    package = AssembleRdiPackage(content, RdiRandomDraws(now));
    return RDI_BUILT;
}
