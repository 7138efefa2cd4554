// The PC's operating-system texts that a report records: the product name
// (PRETTY_NAME of /etc/os-release) and the kernel release in the place of the
// service-pack text. Tests feed their own source.
#pragma once

#include <string>

class TOsInfoSource {
public:
    virtual ~TOsInfoSource() = default;
    // Both texts; a text that cannot be read is left empty. Never fails.
    virtual void GetOsInfo(std::string& productName, std::string& csdVersion) = 0;
};

// The running system's texts.
class TSystemOsInfo : public TOsInfoSource {
public:
    void GetOsInfo(std::string& productName, std::string& csdVersion) override;
};

// The value of PRETTY_NAME in the text of an os-release file, its quotes and
// escapes undone; "" when the key is missing.
std::string OsReleasePrettyName(const std::string& osReleaseText);
