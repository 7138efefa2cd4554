#include "SerialPeer.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

std::string Hex(unsigned v)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    s += digits[(v >> 4) & 0xF];
    s += digits[v & 0xF];
    return s;
}

// The boot code's handshake answers: bytes per summed block; 0 for none.
int BootBlockSize(uint8_t handshake)
{
    switch (handshake) {
    case 0xAA: return 1;
    case 0xBB: return 2;
    case 0xCC: return 3;
    case 0xDD: return 4;
    case 0xEE: return 256;
    case 0xFF: return 512;
    case 0x00: return 1024;
    default: return 0;
    }
}

int BitsPerSecond(speed_t speed)
{
    struct TRate {
        speed_t speed;
        int bps;
    };
    static const TRate kRates[] = {{B1200, 1200},   {B2400, 2400},   {B4800, 4800},    {B9600, 9600},
                                   {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}};
    for (const auto& r : kRates)
        if (r.speed == speed)
            return r.bps;
    return -1;
}

}  // namespace

TSerialPeer::TSerialPeer(TPtyPair& pty) : pty_(pty) {}

TSerialPeer::~TSerialPeer()
{
    Stop();
}

void TSerialPeer::Start(TPeerRole role, const TPeerScript& script)
{
    Stop();
    {
        std::lock_guard lock(mutex_);
        received_.clear();
        errors_.clear();
        events_.clear();
        written_.clear();
        flash_.clear();
    }
    confirmationSpeed_ = 0;
    script_ = script;
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this, role] { Run(role); });
}

void TSerialPeer::Stop()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    // What the host sent last may still wait on the line.
    uint8_t b = 0;
    while (TryReadByte(b)) {
    }
}

std::vector<uint8_t> TSerialPeer::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> TSerialPeer::Errors() const
{
    std::lock_guard lock(mutex_);
    return errors_;
}

std::vector<uint8_t> TSerialPeer::Written() const
{
    std::lock_guard lock(mutex_);
    if (flash_.empty())
        return written_;
    std::vector<uint8_t> image;
    for (const auto& [address, bytes] : flash_)
        image.insert(image.end(), bytes.begin(), bytes.end());
    return image;
}

std::vector<uint32_t> TSerialPeer::FlashAddresses() const
{
    std::lock_guard lock(mutex_);
    std::vector<uint32_t> addresses;
    for (const auto& entry : flash_)
        addresses.push_back(entry.first);
    return addresses;
}

std::vector<std::string> TSerialPeer::Events() const
{
    std::lock_guard lock(mutex_);
    return events_;
}

void TSerialPeer::Run(TPeerRole role)
{
    try {
        switch (role) {
        case TPeerRole::Printer: RunPrinter(); break;
        case TPeerRole::BootCodeInstall: RunBootCode(true); break;
        case TPeerRole::BootCodeErase: RunBootCode(false); break;
        case TPeerRole::BootMode: RunBootMode(); break;
        case TPeerRole::QrReader: RunQrReader(); break;
        }
    } catch (const TStop&) {
    }
    running_ = false;
}

// ---- Line primitives -------------------------------------------------------------

uint8_t TSerialPeer::ReadByte()
{
    // Bytes already on the line are still read after a stop, so that
    // Received() holds everything the host sent before the job ended.
    const auto deadline = TClock::now() + std::chrono::milliseconds(script_.IdleTimeoutMs);
    while (TClock::now() < deadline) {
        const int fd = pty_.Master();
        if (fd < 0)
            throw TStop{};
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, stop_ ? 0 : 20) <= 0) {
            if (stop_)
                throw TStop{};
            continue;
        }
        uint8_t b = 0;
        const ssize_t n = ::read(fd, &b, 1);
        if (n == 1) {
            std::lock_guard lock(mutex_);
            received_.push_back(b);
            return b;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR && errno != EIO)
            throw TStop{};
        if (stop_)
            throw TStop{};
        ::usleep(2000);  // EIO while no one holds the slave side
    }
    throw TStop{};
}

bool TSerialPeer::TryReadByte(uint8_t& byte)
{
    const int fd = pty_.Master();
    if (fd < 0)
        return false;
    if (::read(fd, &byte, 1) != 1)
        return false;
    std::lock_guard lock(mutex_);
    received_.push_back(byte);
    return true;
}

void TSerialPeer::WriteByte(uint8_t byte)
{
    const auto deadline = TClock::now() + std::chrono::milliseconds(script_.IdleTimeoutMs);
    while (!stop_ && TClock::now() < deadline) {
        const int fd = pty_.Master();
        if (fd < 0)
            throw TStop{};
        const ssize_t n = ::write(fd, &byte, 1);
        if (n == 1)
            return;
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            throw TStop{};
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 20);
    }
    throw TStop{};
}

bool TSerialPeer::Send(const std::string& step, uint8_t normal)
{
    if (script_.BeforeStep)
        script_.BeforeStep(step);
    int value = normal;
    if (const auto it = script_.Replies.find(step); it != script_.Replies.end())
        value = it->second;
    if (const auto it = script_.DelayBeforeMs.find(step); it != script_.DelayBeforeMs.end())
        Sleep(it->second);
    if (value == kPeerSilent)
        return false;
    if (value == kPeerVanish) {
        pty_.CloseMaster();
        throw TStop{};
    }
    WriteByte(static_cast<uint8_t>(value));
    return true;
}

void TSerialPeer::Expect(const std::string& step, uint8_t expected)
{
    const uint8_t b = ReadByte();
    if (b != expected)
        Note(step + ": got " + Hex(b) + ", expected " + Hex(expected));
}

void TSerialPeer::ExpectBytes(const std::string& step, const std::vector<uint8_t>& expected)
{
    for (size_t i = 0; i < expected.size(); ++i)
        Expect(step + "[" + std::to_string(i) + "]", expected[i]);
}

void TSerialPeer::Note(const std::string& error)
{
    std::lock_guard lock(mutex_);
    errors_.push_back(error);
}

void TSerialPeer::Sleep(int ms)
{
    const auto until = TClock::now() + std::chrono::milliseconds(ms);
    while (!stop_ && TClock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 5)));
    if (stop_)
        throw TStop{};
}

// ---- The printer: two-letter framed exchanges --------------------------------------

void TSerialPeer::RunPrinter()
{
    for (;;) {
        std::string command;
        command += static_cast<char>(ReadByte());
        command += static_cast<char>(ReadByte());
        if (command == "VU")
            PrinterSend(command, script_.VuText);
        else if (command == "PU")
            PrinterSend(command, script_.PuData);
        else if (command == "HU")
            PrinterSend(command, script_.HuData);
        else if (command == "RU")
            PrinterSend(command, script_.RuData);
        else if (command == "PD" || command == "FD")
            PrinterReceive(command);
        else if (command == "HE") {
            if (Send("HE.ready", 0xAA)) {
                Expect("HE.go", 0x55);
                std::lock_guard lock(mutex_);
                events_.push_back("HE erased");
            }
        } else {
            Note("unknown command " + Hex(static_cast<uint8_t>(command[0])) + Hex(static_cast<uint8_t>(command[1])));
        }
    }
}

void TSerialPeer::PrinterSend(const std::string& command, const std::vector<uint8_t>& data)
{
    if (!Send(command + ".ready", 0xAA))
        return;
    Expect(command + ".go", 0x55);
    uint32_t length = static_cast<uint32_t>(data.size());
    if (const auto it = script_.AnnouncedLength.find(command); it != script_.AnnouncedLength.end())
        length = it->second;
    for (int n = 1; n <= 4; ++n) {
        const uint8_t b = static_cast<uint8_t>(length >> (32 - 8 * n));
        if (!Send(command + ".len" + std::to_string(n), b))
            return;
        Expect(command + ".lenecho" + std::to_string(n), b);
    }
    uint8_t sum = 0;
    for (uint32_t i = 0; i < length; ++i) {
        const uint8_t b = i < data.size() ? data[i] : 0;
        Sleep(script_.ByteDelayMs);
        if (!Send(command + ".data" + std::to_string(i + 1), b))
            return;
        sum = static_cast<uint8_t>(sum + b);
        uint8_t abort = 0;
        if (TryReadByte(abort)) {
            if (abort != 0xFF)
                Note(command + ": unexpected byte " + Hex(abort) + " during data");
            std::lock_guard lock(mutex_);
            events_.push_back(command + " aborted");
            return;
        }
    }
    Send(command + ".sum", sum);
}

void TSerialPeer::PrinterReceive(const std::string& command)
{
    if (!Send(command + ".ready", 0xAA))
        return;
    uint32_t length = 0;
    for (int n = 1; n <= 4; ++n) {
        const uint8_t b = ReadByte();
        length = (length << 8) | b;
        if (!Send(command + ".echo" + std::to_string(n), b))
            return;
    }
    std::vector<uint8_t> data;
    if (command == "PD") {
        uint8_t sum = 0;
        for (uint32_t i = 0; i < length; ++i) {
            data.push_back(ReadByte());
            sum = static_cast<uint8_t>(sum + data.back());
        }
        const uint8_t hostSum = ReadByte();
        if (hostSum != sum)
            Note("PD: sum " + Hex(hostSum) + ", expected " + Hex(sum));
        {
            std::lock_guard lock(mutex_);
            written_ = data;
        }
        Send("PD.final", hostSum == sum ? 0xAA : 0x00);
        return;
    }
    uint32_t remaining = length;
    for (int block = 1; remaining > 0; ++block) {
        const uint32_t n = std::min<uint32_t>(remaining, 4096);
        for (uint32_t i = 0; i < n; ++i)
            data.push_back(ReadByte());
        remaining -= n;
        {
            std::lock_guard lock(mutex_);
            written_ = data;
        }
        if (!Send("FD.ack" + std::to_string(block), 0xAA))
            return;
    }
}

// ---- The boot code -----------------------------------------------------------------

void TSerialPeer::RunBootCode(bool install)
{
    Expect("boot.open", 0x55);
    if (!Send("boot.handshake", script_.Handshake))
        return;
    const int blockSize = BootBlockSize(script_.Handshake);
    if (blockSize == 0)
        return;
    if (!install) {
        const uint8_t count = ReadByte();
        {
            std::lock_guard lock(mutex_);
            events_.push_back("erase " + std::to_string(count));
        }
        Send("boot.erase", 0xAA);
        return;
    }
    Expect("boot.eraserequest", 0x08);
    if (!Send("boot.erase", 0xAA))
        return;
    uint32_t size = 0;
    for (int n = 1; n <= 4; ++n) {
        const uint8_t b = ReadByte();
        size = (size << 8) | b;
        if (!Send("boot.echo" + std::to_string(n), b))
            return;
    }
    uint32_t remaining = size;
    for (int block = 1; remaining > 0; ++block) {
        const uint32_t n = std::min<uint32_t>(remaining, static_cast<uint32_t>(blockSize));
        uint8_t sum = 0;
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t b = ReadByte();
            sum = static_cast<uint8_t>(sum + b);
            std::lock_guard lock(mutex_);
            written_.push_back(b);
        }
        remaining -= n;
        if (!Send("boot.sum" + std::to_string(block), sum))
            return;
    }
    Send("boot.final", 0xAA);
}

// ---- The microcontroller in serial boot mode --------------------------------------

void TSerialPeer::RunBootMode()
{
    for (int i = 0; i < 50; ++i)
        Expect("bm.sync" + std::to_string(i + 1), 0x00);
    if (!Send("bm.00", 0x00))
        return;
    Expect("bm.55", 0x55);
    if (!Send("bm.E6", 0xE6))
        return;
    ExpectBytes("bm.device", {0x10, 0x04, 0x37, 0x38, 0x42, 0x35, 0x06});
    if (!Send("bm.device", 0x06))
        return;
    ExpectBytes("bm.clock", {0x11, 0x01, 0x00, 0xEE});
    if (!Send("bm.clock", 0x06))
        return;
    ExpectBytes("bm.bitrate", {0x3F, 0x07, 0x00, 0xC0, 0x0C, 0x80, 0x02, 0x01, 0x01, 0x6A});
    if (!Send("bm.bitrate1", 0x06))
        return;
    Expect("bm.confirm", 0x06);
    const termios line = pty_.SlaveSettings();
    confirmationSpeed_ = BitsPerSecond(::cfgetospeed(&line));
    if (!Send("bm.bitrate2", 0x06))
        return;
    Expect("bm.40", 0x40);
    if (!Send("bm.26", 0x26))
        return;
    Expect("bm.4D", 0x4D);
    if (!Send("bm.blank", 0x06))
        return;
    Expect("bm.43", 0x43);
    if (!Send("bm.select", 0x06))
        return;
    for (int frame = 1;; ++frame) {
        Expect("bm.program", 0x50);
        uint8_t sum = 0x50;
        uint32_t address = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = ReadByte();
            address = (address << 8) | b;
            sum = static_cast<uint8_t>(sum + b);
        }
        if (address == 0xFFFFFFFF) {
            sum = static_cast<uint8_t>(sum + ReadByte());
            if (sum != 0)
                Note("bm.finish: frame does not add up to 0");
            Send("bm.finish", 0x06);
            return;
        }
        std::vector<uint8_t> unit;
        for (int i = 0; i < 256; ++i) {
            unit.push_back(ReadByte());
            sum = static_cast<uint8_t>(sum + unit.back());
        }
        sum = static_cast<uint8_t>(sum + ReadByte());
        if (sum != 0)
            Note("bm.write" + std::to_string(frame) + ": frame does not add up to 0");
        {
            std::lock_guard lock(mutex_);
            flash_[address] = unit;
        }
        if (!Send("bm.write" + std::to_string(frame), 0x06))
            return;
    }
}

// ---- The QR-code reader ----------------------------------------------------------

void TSerialPeer::RunQrReader()
{
    Sleep(script_.StartDelayMs);
    for (size_t i = 0; i < script_.QrLine.size(); ++i) {
        Sleep(script_.ByteDelayMs);
        if (!Send("qr." + std::to_string(i + 1), script_.QrLine[i]))
            return;
    }
}
