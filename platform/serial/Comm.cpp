#include "serial/Comm.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

int MsUntil(TClock::time_point t)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t - TClock::now()).count();
    return left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

// "ttyUSB12" -> 12, so that ttyUSB2 comes before ttyUSB10.
long DeviceNumber(const std::string& name, size_t prefixLength)
{
    try {
        return std::stol(name.substr(prefixLength));
    } catch (...) {
        return -1;
    }
}

bool IsRealUart(const std::string& sysDir, const std::string& name)
{
    std::ifstream in(sysDir + "/" + name + "/type");
    int type = 0;
    return in && (in >> type) && type != 0;
}

bool IsCharDevice(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace

Comm::Comm(const std::string& settingsPort) : PortNames(ListPorts())
{
    if (!settingsPort.empty() && std::find(PortNames.begin(), PortNames.end(), settingsPort) == PortNames.end() &&
        IsCharDevice(settingsPort))
        PortNames.push_back(settingsPort);
}

Comm::~Comm()
{
    Close();
}

std::vector<std::string> Comm::ListPorts(const std::string& devDir, const std::string& sysDir)
{
    static const char* const kFamilies[] = {"ttyS", "ttyUSB", "ttyACM"};
    std::vector<std::string> result;
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(devDir, ec))
        names.push_back(entry.path().filename().string());
    for (const char* family : kFamilies) {
        const std::string prefix = family;
        std::vector<std::string> found;
        for (const auto& name : names) {
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
                DeviceNumber(name, prefix.size()) < 0)
                continue;
            // The kernel keeps a node for every possible 8250 port; only those
            // with a UART behind them are offered.
            if (prefix == "ttyS" && !IsRealUart(sysDir, name))
                continue;
            found.push_back(name);
        }
        std::sort(found.begin(), found.end(), [&](const std::string& a, const std::string& b) {
            return DeviceNumber(a, prefix.size()) < DeviceNumber(b, prefix.size());
        });
        for (const auto& name : found)
            result.push_back(devDir + "/" + name);
    }
    return result;
}

void Comm::SelectPort(const std::string& name)
{
    const auto it = std::find(PortNames.begin(), PortNames.end(), name);
    PortIndex = it == PortNames.end() ? -1 : static_cast<int>(it - PortNames.begin());
}

speed_t Comm::SpeedOf(int baud)
{
    struct TRate {
        int baud;
        speed_t speed;
    };
    static const TRate kRates[] = {
        {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
        {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
        {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
    };
    for (const auto& r : kRates)
        if (r.baud == baud)
            return r.speed;
    return B0;
}

bool Comm::Open()
{
    LastStatusValue = COMM_STATUS_FAILED;
    if (Handle >= 0 || PortIndex < 0 || PortIndex >= static_cast<int>(PortNames.size()))
        return false;
    const int fd = ::open(PortNames[PortIndex].c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Not shared: another program (or another Comm) that holds the port makes
    // the open fail; nobody else may open it while it is ours.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        ::close(fd);
        return false;
    }
    Handle = fd;
    if (!Configure()) {
        Close();
        LastStatusValue = COMM_STATUS_FAILED;
        return false;
    }
    LastStatusValue = COMM_STATUS_DONE;
    return true;
}

bool Comm::Configure()
{
    LastStatusValue = COMM_STATUS_FAILED;
    termios t{};
    if (Handle < 0 || ::tcgetattr(Handle, &t) != 0)
        return false;
    const speed_t speed = SpeedOf(Baud);
    if (speed == B0 || ParityMode < 0 || ParityMode > 2)
        return false;
    // A tty starts in cooked mode with echo, line editing, character
    // translations and software flow control; the printer link carries raw
    // bytes, so all of those are switched off. Stop bits and hardware flow
    // control stay as the driver has them.
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                                        IXANY | INPCK | IGNPAR);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD);
    t.c_cflag |= CS8 | CREAD | CLOCAL;
    if (ParityMode != 0) {
        t.c_cflag |= PARENB;
        if (ParityMode == 1)
            t.c_cflag |= PARODD;
        t.c_iflag |= INPCK;
    }
    // Reads never block in the driver: Read waits with poll and its own time-outs.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0)
        return false;
    if (::tcsetattr(Handle, TCSANOW, &t) != 0)
        return false;
    LineSettings = t;
    LastStatusValue = COMM_STATUS_DONE;
    return true;
}

bool Comm::SetLineSpeed(int baud)
{
    LastStatusValue = COMM_STATUS_FAILED;
    const speed_t speed = SpeedOf(baud);
    termios t = LineSettings;
    if (Handle < 0 || speed == B0 || ::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0 ||
        ::tcsetattr(Handle, TCSANOW, &t) != 0)
        return false;
    LineSettings = t;
    LastStatusValue = COMM_STATUS_DONE;
    return true;
}

void Comm::Close()
{
    if (Handle < 0)
        return;
    ::ioctl(Handle, TIOCNXCL);
    ::close(Handle);
    Handle = -1;
}

int Comm::Write(const uint8_t* bytes, int count)
{
    LastStatusValue = COMM_STATUS_FAILED;
    if (Handle < 0 || count < 0)
        return 0;
    // The write may take the time-out plus one millisecond per byte; it counts
    // as done only when every byte went out.
    const auto deadline = TClock::now() + std::chrono::milliseconds(TimeoutMs + count);
    int written = 0;
    while (written < count) {
        const ssize_t n = ::write(Handle, bytes + written, static_cast<size_t>(count - written));
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return 0;
        pollfd p{Handle, POLLOUT, 0};
        const int wait = MsUntil(deadline);
        if (wait == 0)
            return 0;
        const int r = ::poll(&p, 1, wait);
        if (r < 0 && errno != EINTR)
            return 0;
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return 0;
    }
    LastStatusValue = COMM_STATUS_DONE;
    return 1;
}

int Comm::Read(uint8_t* buffer, int count)
{
    LastStatusValue = COMM_STATUS_FAILED;
    if (Handle < 0 || count <= 0)
        return -1;
    // Returns when count bytes have come, when no byte follows the last one
    // within the time-out, or after the time-out plus one millisecond per byte.
    const auto deadline = TClock::now() + std::chrono::milliseconds(TimeoutMs + count);
    auto lastByte = TClock::now();
    int got = 0;
    while (got < count) {
        int wait = MsUntil(deadline);
        if (got > 0)
            wait = std::min(wait, MsUntil(lastByte + std::chrono::milliseconds(TimeoutMs)));
        if (wait == 0)
            break;
        pollfd p{Handle, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0)
            break;
        if (p.revents & (POLLERR | POLLNVAL))
            return -1;
        const ssize_t n = ::read(Handle, buffer + got, static_cast<size_t>(count - got));
        if (n > 0) {
            got += static_cast<int>(n);
            lastByte = TClock::now();
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // An error, or the end of the line: the device has gone away.
        if (n < 0 || (p.revents & POLLHUP))
            return -1;
    }
    if (got == 0) {
        LastStatusValue = COMM_STATUS_TIMEOUT;
        return -1;
    }
    LastStatusValue = COMM_STATUS_DONE;
    return got;
}
