#include "startup/CommandLine.h"

#include "common/PcHelpers.h"

#include <cstdio>
#include <cstring>

std::string CommandLineUsage()
{
    return "usage: wykdesk [--help | --version]\n"
           "The service tool for large-format inkjet printers: its window links the PC\n"
           "to one printer over the LAN or a serial port. Start it in a desktop session,\n"
           "from the menu (\"wykdesk Service Tool\") or from a terminal there.\n"
           "  -h, --help  prints this and exits\n"
           "  --version   prints the version and exits\n";
}

std::string CommandLineVersion()
{
    return "wykdesk " + GetAppFileVersion() + "\n";
}

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        if (!help && std::strcmp(argv[i], "--version") != 0)
            continue;
        const std::string text = help ? CommandLineUsage() : CommandLineVersion();
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return std::nullopt;
}
