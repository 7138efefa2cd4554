// What the service-server client asks of the system around it: whether the
// system's proxy applies, the proxy setting and the PC identifier. Tests feed
// their own values; TLocalHttpSystem answers for this machine.
#pragma once

#include <cstdint>
#include <string>

// The proxy fields the client refreshes before each request: enabled (not 0)
// or not, and the proxy server ("host:port" or a URL; may be empty).
struct TProxySetting {
    int32_t ProxyEnable = 0;
    std::string ProxyServer;
};

class THttpSystem {
public:
    virtual ~THttpSystem() = default;
    // True when requests are to follow the system's proxy setting.
    virtual bool SystemProxyApplies() = 0;
    // Reads the system's proxy setting; false when there is none to read, and
    // then out is left as it is.
    virtual bool ReadProxySetting(TProxySetting& out) = 0;
    // The 32-bit identifier of this PC.
    virtual uint32_t PcIdentifier() = 0;
};

// This machine: the system proxy always applies; the proxy is the
// environment's https_proxy (else HTTPS_PROXY), enabled when it is set and
// not empty; the PC identifier is a hash of the machine ID file.
class TLocalHttpSystem final : public THttpSystem {
public:
    explicit TLocalHttpSystem(std::string machineIdFile = "/etc/machine-id");
    bool SystemProxyApplies() override { return true; }
    bool ReadProxySetting(TProxySetting& out) override;
    uint32_t PcIdentifier() override;

private:
    std::string machineIdFile_;
};

// 32 bits of a hash (FNV-1a) of a machine ID text, blanks at its ends
// ignored; 0 for an empty text.
uint32_t PcIdentifierOfMachineId(const std::string& machineId);
// The identifier as sent: eight upper-case hexadecimal digits, most
// significant byte first.
std::string PcIdentifierText(uint32_t id);
