#include "services/ACSProcess.h"

#include "common/BigEndian.h"
#include "services/ServiceMessages.h"
#include "transport/CommJob.h"
#include "ui/UserPrompt.h"

bool TACSProcess::OpenWriteSession()
{
    return FailedOrBusy(ctx_.QuietTransfer("S_Key", COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_GET));
}

int TACSProcess::OpenChecksumSession()
{
    const int r = ctx_.QuietTransfer("SA_Key", COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_GET);
    if (r == TR_DONE) {
        ctx_.ChecksumSessionOpen = 1;
        ctx_.SessionByteSum = 0;
    }
    return r;
}

int TACSProcess::SendSessionSum(uint32_t sum)
{
    std::vector<uint8_t>& buf = ctx_.TransferBuffer();
    buf = Be32Bytes(sum);
    return ctx_.QuietTransfer("SB_Key", COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_PUT);
}

int TACSProcess::ReadSessionVerdict(uint32_t& verdict)
{
    const int r = ctx_.QuietTransfer("SC_Key", COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_GET);
    if (r != TR_DONE)
        return r;
    const std::vector<uint8_t>& buf = ctx_.TransferBuffer();
    if (buf.size() < 4) {
        ShowMessageBox(kVerdictSizeError, kDataErrorCaption, MB_OK | MB_ICONERROR);
        return TR_FAILED;
    }
    verdict = ReadBe32(buf.data());
    return TR_DONE;
}

int TACSProcess::BeginChecksumWrite()
{
    ctx_.ChecksumSessionOpen = 0;
    ctx_.LastSessionCheck = TSessionCheck::None;
    const int r = OpenChecksumSession();
    if (FailedOrBusy(r))
        return 1;
    if (r == TR_REFUSED && OpenWriteSession())
        return 1;
    return 0;
}

void TACSProcess::AddToSessionSum(const std::vector<uint8_t>& image)
{
    if (ctx_.ChecksumSessionOpen != 1)
        return;
    uint32_t sum = ctx_.SessionByteSum;
    for (uint8_t b : image)
        sum += b;
    ctx_.SessionByteSum = sum;
}

bool TACSProcess::FinishChecksumWrite()
{
    if (ctx_.ChecksumSessionOpen != 1)
        return true;
    if (FailedOrBusy(SendSessionSum(ctx_.SessionByteSum))) {
        ctx_.LastSessionCheck = TSessionCheck::Failed;
        return false;
    }
    uint32_t verdict = 0;
    switch (ReadSessionVerdict(verdict)) {
    case TR_DONE:
        ctx_.LastSessionCheck = verdict == 0 ? TSessionCheck::Verified : TSessionCheck::Mismatch;
        return verdict == 0;
    case TR_REFUSED:
        ctx_.LastSessionCheck = TSessionCheck::NotVerified;
        return true;
    default:
        ctx_.LastSessionCheck = TSessionCheck::Failed;
        return false;
    }
}
