#include "transport/DatagramSocket.h"

#include <mutex>

namespace DatagramSocket {

std::mutex g_mutex;
TDatagramSocketFactory g_factory;

}  // namespace DatagramSocket

std::string AddressText(uint32_t ip)
{
    return std::to_string((ip >> 24) & 0xFF) + "." + std::to_string((ip >> 16) & 0xFF) + "." +
           std::to_string((ip >> 8) & 0xFF) + "." + std::to_string(ip & 0xFF);
}

bool ParseDottedAddress(const std::string& text, uint32_t& ip)
{
    uint32_t value = 0;
    int parts = 0;
    size_t i = 0;
    while (parts < 4) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        uint32_t part = 0;
        size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            part = part * 10 + static_cast<uint32_t>(text[i] - '0');
            if (++digits > 3 || part > 255)
                return false;
            ++i;
        }
        value = (value << 8) | part;
        ++parts;
        if (parts < 4) {
            if (i >= text.size() || text[i] != '.')
                return false;
            ++i;
        }
    }
    if (i != text.size())
        return false;
    ip = value;
    return true;
}

void SetDatagramSocketFactory(TDatagramSocketFactory factory)
{
    std::lock_guard lock(DatagramSocket::g_mutex);
    DatagramSocket::g_factory = std::move(factory);
}

std::unique_ptr<TDatagramSocket> MakeDatagramSocket()
{
    TDatagramSocketFactory factory;
    {
        std::lock_guard lock(DatagramSocket::g_mutex);
        factory = DatagramSocket::g_factory;
    }
    return factory ? factory() : nullptr;
}
