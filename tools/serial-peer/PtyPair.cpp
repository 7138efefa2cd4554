#include "PtyPair.h"

#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

TPtyPair::TPtyPair()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    const char* name = ::ptsname(master_);
    if (!name)
        throw std::runtime_error("no pseudo-terminal name");
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        throw std::runtime_error("pseudo-terminal slave cannot be opened");
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
}

void TPtyPair::Flush()
{
    ::tcflush(slave_, TCIOFLUSH);
    if (master_ >= 0)
        ::tcflush(master_, TCIOFLUSH);
}

TPtyPair::~TPtyPair()
{
    CloseMaster();
    if (slave_ >= 0)
        ::close(slave_);
}

termios TPtyPair::SlaveSettings() const
{
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
}

void TPtyPair::CloseMaster()
{
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}
