#include "transport/LanTarget.h"

#include <array>
#include <string_view>

TLanAddress TLanTarget::Get() const
{
    std::lock_guard lock(mutex_);
    return target_;
}

void TLanTarget::Set(const std::string& host, int port)
{
    std::lock_guard lock(mutex_);
    target_.host = host;
    target_.port = port;
}

void TLanTarget::SetHost(const std::string& host)
{
    std::lock_guard lock(mutex_);
    target_.host = host;
}

void TLanTarget::SetPort(int port)
{
    std::lock_guard lock(mutex_);
    target_.port = port;
}

std::string TLanTarget::Host() const
{
    return Get().host;
}

int TLanTarget::Port() const
{
    return Get().port;
}

TLanTarget& LiveLanTarget()
{
    static TLanTarget target;
    return target;
}

int TftpPortForModel(const std::string& modelName)
{
    static constexpr std::array<std::string_view, 5> kAlternate{
        "KX-212JB_100V", "KX-212JB_200V", "KX-216JB_100V", "KX-216JB_200V", "KZ-234Y"};
    for (std::string_view m : kAlternate)
        if (modelName == m)
            return kTftpPortAlternate;
    return kTftpPortStandard;
}
