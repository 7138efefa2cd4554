#include "services/PrinterFileOps.h"

#include "firmware/InstIqData.h"
#include "services/ACSProcess.h"
#include "transport/CommJob.h"

#include <cstdio>

int SendEngineJfl(TServiceContext& ctx, const std::vector<uint8_t>& image)
{
    TACSProcess session(ctx);
    if (session.OpenWriteSession())
        return 1;
    instiq_entry_data versions;
    if (ctx.ReadInstIq(versions) == TR_FAILED)
        return 1;
    ctx.TransferBuffer() = image;
    ctx.Comm.ShowTransferErrors = 1;
    return ctx.TransferFile("engine.jfl", COMM_STEXT_TFTP_FWUL_CAP, CJ_LAN_FIRMWARE_PUT) == TR_DONE ? 0 : 1;
}

std::string PrinterClockText(const TSystemTime& t)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d/%d/%d/%d", t.year, t.month, t.day, t.dayOfWeek, t.hour, t.minute);
    return text;
}

namespace {

// The clock write; no time given: the PC's local time once the session is open.
int WriteClock(TServiceContext& ctx, const TSystemTime* time)
{
    TACSProcess session(ctx);
    if (session.OpenWriteSession())
        return 1;
    const std::string text = PrinterClockText(time ? *time : GetLocalSystemTime());
    ctx.TransferBuffer().assign(text.begin(), text.end());
    ctx.Comm.ShowTransferErrors = 1;
    return ctx.TransferFile("date.tim", COMM_STEXT_TFTP_DATEUL_CAP, CJ_LAN_DATA_PUT) == TR_DONE ? 0 : 1;
}

}  // namespace

int SetPrinterClockTo(TServiceContext& ctx, const TSystemTime& time)
{
    return WriteClock(ctx, &time);
}

int SetPrinterClock(TServiceContext& ctx)
{
    return WriteClock(ctx, nullptr);
}

namespace {

int WriteCommandFile(TServiceContext& ctx, const char* name)
{
    ctx.Comm.ShowTransferErrors = 0;
    ctx.TransferBuffer().clear();
    return ctx.TransferFile(name, COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_PUT) == TR_DONE ? 0 : 1;
}

int ReadWorkImage(TServiceContext& ctx)
{
    return ctx.QuietTransfer("param.prm", COMM_STEXT_TFTP_PRMDL_CAP, CJ_LAN_WORK_PARAM_GET);
}

// A fresh image of the received length: header, zeroed table, 0xFF fill.
bool RebuildBlankImage(TServiceContext& ctx)
{
    TZUFParamData& set = ctx.ParamSet2;
    set.InitHeader(static_cast<uint32_t>(set.Image.size()), ctx.SelectedModelTexts());
    return set.BuildImage();
}

int WriteWorkImage(TServiceContext& ctx)
{
    return ctx.QuietTransfer("param.prm", COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT) == TR_DONE ? 0 : 1;
}

}  // namespace

int EraseBackupParams(TServiceContext& ctx)
{
    return WriteCommandFile(ctx, "Bp.erase");
}

int EraseHistory(TServiceContext& ctx)
{
    return WriteCommandFile(ctx, "history.erase");
}

int RewriteParamPrm(TServiceContext& ctx)
{
    if (ReadWorkImage(ctx) != TR_DONE)
        return 1;
    TACSProcess session(ctx);
    if (session.OpenWriteSession())
        return 1;
    if (!RebuildBlankImage(ctx))
        return 1;
    return WriteWorkImage(ctx);
}

int RewriteParamPrmChecked(TServiceContext& ctx)
{
    TACSProcess session(ctx);
    if (session.BeginChecksumWrite() != 0)
        return 1;
    if (WriteCommandFile(ctx, "Bp.erase") != 0)
        return 1;
    if (ReadWorkImage(ctx) != TR_DONE)
        return 1;
    if (!RebuildBlankImage(ctx))
        return 1;
    session.AddToSessionSum(ctx.ParamSet2.Image);
    if (WriteWorkImage(ctx) != 0)
        return 1;
    return session.FinishChecksumWrite() ? 0 : 1;
}
