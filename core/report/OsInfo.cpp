#include "report/OsInfo.h"

#include <fstream>
#include <sstream>

std::string OsReleasePrettyName(const std::string& osReleaseText)
{
    std::istringstream in(osReleaseText);
    std::string line;
    std::string value;
    bool found = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("PRETTY_NAME=", 0) != 0)
            continue;
        value = line.substr(12);
        found = true;  // the last assignment counts, as in a shell
    }
    if (!found)
        return {};
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        const char quote = value.front();
        std::string out;
        for (size_t i = 1; i + 1 < value.size(); ++i) {
            if (quote == '"' && value[i] == '\\' && i + 2 < value.size())
                ++i;
            out += value[i];
        }
        return out;
    }
    return value;
}

void TSystemOsInfo::GetOsInfo(std::string& productName, std::string& csdVersion)
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream text;
        text << in.rdbuf();
        productName = OsReleasePrettyName(text.str());
        break;
    }
    std::ifstream release("/proc/sys/kernel/osrelease");
    std::string line;
    if (release && std::getline(release, line))
        csdVersion = line;
}
