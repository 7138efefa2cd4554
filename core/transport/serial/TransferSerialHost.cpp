/*
 * Carries a serial job's reads and writes to the transfer context's state word and shared buffers,
 * and to an optional view. InstallSerialLink registers a starter that builds a CommThread when the
 * job's context is the one this host wraps. The starter holds the host by pointer and the config
 * by value, so the host must live as long as the starter can be called.
 */
#include "transport/serial/TransferSerialHost.h"

#include "transport/CommJobRoutine.h"
#include "transport/serial/CommThread.h"

TTransferSerialHost::TTransferSerialHost(TTransferContext& context, TCommPort* port)
    : SerialPort(port), ctx_(context)
{
}

int TTransferSerialHost::GetState()
{
    return ctx_.State.load();
}

void TTransferSerialHost::SetState(int state)
{
    ctx_.State.store(state);
}

bool TTransferSerialHost::WriteUnlessCancelled(const std::function<void()>& write)
{
    // The gate the routine's cancel takes: a cancel and a write never cross.
    const std::lock_guard gate(ctx_.SendGate);
    // A cancel that gets the gate first makes this return false with write() not called; one that
    // comes later waits until write() has returned.
    if (ctx_.State.load() == CJS_CANCEL)
        return false;
    write();
    return true;
}

void TTransferSerialHost::ShowStatus(const std::string& text)
{
    // The text goes to the context's view, while progress and colour go to this host's own View.
    ctx_.ViewOrNone().ShowStatus(text);
}

void TTransferSerialHost::ShowProgress(int min, int max, int pos)
{
    if (View)
        View->ShowProgress(min, max, pos);
}

void TTransferSerialHost::SetStatusColour(uint32_t colour)
{
    if (View)
        View->SetStatusColour(colour);
}

void TTransferSerialHost::TakeBootImage(std::vector<uint8_t>& data, uint32_t& address)
{
    // This is a reference to the shared buffer, so it must be copied before clear() empties it. A
    // second call yields no data and address 0.
    std::vector<uint8_t>& image = ctx_.Buffer(TJobBuffer::BootImage);
    data = image;
    image.clear();
    address = BootImageAddress;
    BootImageAddress = 0;
}

std::vector<uint8_t> TTransferSerialHost::ParamImage()
{
    return ctx_.Buffer(TJobBuffer::ParamSet1);
}

void TTransferSerialHost::PutParamImage(const std::vector<uint8_t>& image)
{
    ctx_.Buffer(TJobBuffer::ParamSet1) = image;
}

void TTransferSerialHost::PutParamText(const std::string& text)
{
    (ParamText ? *ParamText : ParamTextOwn) = text;
}

void TTransferSerialHost::PutErrorHistory(const std::vector<uint8_t>& data)
{
    // The buffer is filled before the flag is set; the other way round, the flag could announce
    // data that is not there yet.
    ctx_.Buffer(TJobBuffer::ErrorHistory) = data;
    ctx_.ErrorHistoryReceived = 1;
}

void TTransferSerialHost::PutSpeedRipple(const std::vector<uint8_t>& data)
{
    ctx_.Buffer(TJobBuffer::SpeedRipple) = data;
    ctx_.SpeedRippleReceived = 1;
}

void TTransferSerialHost::PutScanData(const std::vector<uint8_t>& line)
{
    ctx_.Buffer(TJobBuffer::ScanBuffer) = line;
}

void InstallSerialLink(TTransferSerialHost* host, const TSerialJobConfig& config)
{
    if (!host) {
        SetSerialWorkerStarter(nullptr);
        return;
    }
    SetSerialWorkerStarter([host, config](TTransferContext& context) -> std::unique_ptr<TCommWorker> {
        if (&context != &host->Context())
            return nullptr;  // another context has no serial link
        // The dialog's countdown starts from the port's time-out.
        if (host->SerialPort)
            context.SerialTimeoutMs = host->SerialPort->GetTimeoutMs();
        return std::make_unique<CommThread>(*host, config);
    });
}
