#include "transport/TransferRoutine.h"

#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

#include "ui/UiDispatcher.h"
#include "ui/WorkScope.h"

#include <chrono>

TPrinterAnswer ClassifyPrinterError(const std::string& text)
{
    if (text.empty())
        return TPrinterAnswer::None;
    if (text.starts_with("Sorry. Occ"))
        return TPrinterAnswer::Occupied;
    if (text.starts_with("Transfer not"))
        return TPrinterAnswer::NotReady;
    // "Invalid request", "Not allowed to", "Could not open", "File Not Found"
    // and every other error the printer sends: the file was refused.
    return TPrinterAnswer::Refused;
}

int TransferOutcome(int state, const std::string& printerErrorText)
{
    switch (ClassifyPrinterError(printerErrorText)) {
    case TPrinterAnswer::None:
        return state == CJS_DONE ? TR_DONE : TR_FAILED;
    case TPrinterAnswer::Refused:
        return TR_REFUSED;
    default:
        return TR_BUSY;
    }
}

int RunJobOnce(TCommJobRoutine& routine, const std::string& fileName, int job)
{
    // Work of the window it runs for, as every transfer is.
    const TWorkScope work;
    TTransferContext& ctx = routine.Context();
    ctx.TransferFileName = fileName;
    ctx.PrinterErrorText.clear();
    ctx.LinkKind = 1;
    routine.SetJob(job);
    routine.Run();
    return TransferOutcome(ctx.State.load(), ctx.PrinterErrorText);
}

TTransferRoutine::TTransferRoutine(TCommJobRoutine& routine) : routine_(routine)
{
    // The pause keeps the window serviced (the running transfer refuses any
    // second one meanwhile).
    Pause = [](int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        UiDispatcher().PumpUntil([end] { return std::chrono::steady_clock::now() >= end; });
    };
}

void TTransferRoutine::RunAttempt(bool modal)
{
    if (!modal || !routine_.View().RunModal())
        routine_.Run();
}

int TTransferRoutine::TransferFile(bool modal, const std::string& fileName, int progressMessageId, int job)
{
    TTransferContext& ctx = routine_.Context();
    // A call while a transfer runs (from a timer or a click handled during its
    // wait) would take over the running job's fields and buffers: it is
    // refused as busy before anything is touched.
    if (ctx.TransferIdle.load() == 0)
        return TR_BUSY;
    if (fileName.empty()) {
        ShowMessageBox(GetMessageText(MSGBOX_PACKET_NAME_NONE), GetMessageText(TTL_SET_CONT_ERROR),
                       MB_OK | MB_ICONERROR);
        ctx.ShowTransferErrors = 1;
        return TR_FAILED;
    }
    // The transfer is work of the window it runs for: a close of that window
    // or the cancel control ends it, and work already cancelled sends nothing.
    const TWorkScope work;
    if (work.Cancelled()) {
        ctx.State.store(CJS_CANCEL);
        TellTransferCancelled(ctx);
        return TR_FAILED;
    }
    ctx.TransferIdle.store(0);
    ctx.TransferFileName = fileName;
    ctx.PrinterErrorText.clear();
    ctx.LinkKind = 1;
    routine_.View().ShowCancelButton(true);
    routine_.View().SetJobCaption(GetMessageText(progressMessageId));
    routine_.SetJob(job);

    int result = TR_FAILED;
    for (int attempt = 1;; ++attempt) {
        RunAttempt(modal);
        if (work.Cancelled())
            break;  // the attempt ended cancelled and said so
        const TPrinterAnswer answer = ClassifyPrinterError(ctx.PrinterErrorText);
        if (answer == TPrinterAnswer::None || answer == TPrinterAnswer::Refused) {
            result = TransferOutcome(ctx.State.load(), ctx.PrinterErrorText);
            break;
        }
        if (answer == TPrinterAnswer::Occupied && fileName == "Sys.rpt") {
            result = TR_BUSY;
            break;
        }
        ctx.PrinterErrorText.clear();
        if (attempt >= MaxAttempts) {
            result = TR_BUSY;
            break;
        }
        Pause(BusyPauseMs);
        // A cancel during the pause ends the retries before the next attempt.
        if (work.Cancelled()) {
            ctx.State.store(CJS_CANCEL);
            TellTransferCancelled(ctx);
            result = TR_FAILED;
            break;
        }
    }
    // The function's files the printer holds, for a cancel of it later on.
    const TCommJobInfo* info = FindCommJob(job);
    if (result == TR_DONE && info && info->direction == TCommDirection::Write)
        Work().NoteWritten(fileName);
    ctx.ShowTransferErrors = 1;
    ctx.TransferIdle.store(1);
    return result;
}
