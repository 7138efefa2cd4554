#include "report/HttpSystem.h"

#include "common/FileBytes.h"

#include <cstdio>
#include <cstdlib>

TLocalHttpSystem::TLocalHttpSystem(std::string machineIdFile) : machineIdFile_(std::move(machineIdFile)) {}

bool TLocalHttpSystem::ReadProxySetting(TProxySetting& out)
{
    const char* value = std::getenv("https_proxy");
    if (!value || !*value)
        value = std::getenv("HTTPS_PROXY");
    out.ProxyServer = value ? value : "";
    out.ProxyEnable = out.ProxyServer.empty() ? 0 : 1;
    return true;
}

uint32_t TLocalHttpSystem::PcIdentifier()
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(machineIdFile_, bytes))
        return 0;
    return PcIdentifierOfMachineId(std::string(bytes.begin(), bytes.end()));
}

uint32_t PcIdentifierOfMachineId(const std::string& machineId)
{
    const char* blanks = " \t\r\n";
    const size_t first = machineId.find_first_not_of(blanks);
    if (first == std::string::npos)
        return 0;
    const size_t last = machineId.find_last_not_of(blanks);
    uint32_t hash = 2166136261u;
    for (size_t i = first; i <= last; ++i) {
        hash ^= static_cast<uint8_t>(machineId[i]);
        hash *= 16777619u;
    }
    return hash;
}

std::string PcIdentifierText(uint32_t id)
{
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", static_cast<unsigned>(id >> 24),
                  static_cast<unsigned>((id >> 16) & 0xFF), static_cast<unsigned>((id >> 8) & 0xFF),
                  static_cast<unsigned>(id & 0xFF));
    return text;
}
