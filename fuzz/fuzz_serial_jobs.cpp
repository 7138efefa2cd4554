// Any bytes from the far end of the serial line: every serial job ends with
// an outcome in the state word and the port closed, and never reads past the
// peer's bytes or sizes a buffer beyond the job's bound.
#include "transport/CommJob.h"
#include "transport/serial/CommThread.h"
#include "transport/serial/SerialJobHost.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A line that plays the input back byte by byte and then falls silent.
class TFuzzPort final : public TCommPort {
public:
    TFuzzPort(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Open() override
    {
        open_ = true;
        return true;
    }
    void Close() override { open_ = false; }
    int Write(const uint8_t*, int) override
    {
        status_ = open_ ? COMM_STATUS_DONE : COMM_STATUS_FAILED;
        return open_ ? 1 : 0;
    }
    int Read(uint8_t* buffer, int count) override
    {
        if (!open_ || count <= 0) {
            status_ = COMM_STATUS_FAILED;
            return -1;
        }
        if (pos_ >= size_) {
            status_ = COMM_STATUS_TIMEOUT;
            return -1;
        }
        int n = 0;
        while (n < count && pos_ < size_)
            buffer[n++] = data_[pos_++];
        status_ = COMM_STATUS_DONE;
        return n;
    }
    uint8_t LastStatus() const override { return status_; }
    int GetTimeoutMs() const override { return 1; }
    bool SetLineSpeed(int) override { return open_; }
    bool IsOpen() const { return open_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool open_ = false;
    uint8_t status_ = COMM_STATUS_DONE;
};

class TFuzzHost final : public TSerialJobHost {
public:
    explicit TFuzzHost(TCommPort* port) : port_(port) {}
    TCommPort* Port() override { return port_; }
    int GetState() override { return state; }
    void SetState(int s) override { state = s; }
    void ShowStatus(const std::string&) override {}
    void ShowProgress(int, int, int) override {}
    void SetStatusColour(uint32_t) override {}
    void TakeBootImage(std::vector<uint8_t>& data, uint32_t& address) override
    {
        data.assign(300, 0x5A);
        address = 0;
    }
    std::vector<uint8_t> ParamImage() override { return std::vector<uint8_t>(40, 0xA5); }
    void PutParamImage(const std::vector<uint8_t>&) override {}
    void PutParamText(const std::string&) override {}
    void PutErrorHistory(const std::vector<uint8_t>&) override {}
    void PutSpeedRipple(const std::vector<uint8_t>&) override {}
    void PutScanData(const std::vector<uint8_t>& line)
        override
    {
        if (line.size() > 128)
            std::abort();
    }
    int ScanHeadKind() override { return 1; }
    int ScanRankDataLength() override { return 5; }
    int EraseBlockCount() override { return 8; }

    int state = 0;

private:
    TCommPort* port_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int job = data[0] % 10;
    TFuzzPort port(data + 1, size - 1);
    TFuzzHost host(&port);
    host.state = job;
    TSerialJobConfig config = TSerialJobConfig::WithoutWaits();
    config.MaxTextLength = config.MaxParamImageLength = config.MaxHistoryLength = config.MaxRippleLength = 4096;
    {
        CommThread thread(host, config);
    }
    if (host.state != CJS_DONE && host.state != CJS_ERROR)
        std::abort();
    if (port.IsOpen())
        std::abort();
    return 0;
}
