/*
 * Builds the whole setup list as one byte string, byte-order mark and line ends included, and
 * hands it to the atomic writer, whose result becomes a plain number for the caller.
 */
#include "listup/setup/SetupListFile.h"

#include "common/AtomicFile.h"

namespace SetupListFile {

void AddLine(std::string& out, const std::string& line)
{
    out += line;
    out += "\r\n";
}

}  // namespace SetupListFile

std::string SetupListText(const std::vector<TSetupInfoItem>& info, const std::vector<std::string>& setupLines,
                          const std::vector<std::string>& userTypeLines)
{
    using namespace SetupListFile;
    // These three bytes are the UTF-8 byte-order mark, so they must stay ahead of the banner.
    std::string out = "\xEF\xBB\xBF";
    for (const char* line : {"**************", "* Setup List *", "**************", "", "<Information>"})
        AddLine(out, line);
    for (const TSetupInfoItem& item : info)
        AddLine(out, ListInfoLine(item));
    AddLine(out, "");
    AddLine(out, "<Menu Setup>");
    for (const std::string& line : setupLines)
        AddLine(out, line);
    AddLine(out, "");
    for (const std::string& line : userTypeLines)
        AddLine(out, line);
    return out;
}

int WriteSetupList(const std::filesystem::path& path, const std::string& text)
{
    switch (WriteFileAtomic(path, text)) {
    case TWriteResult::Written:
        return 1;
    case TWriteResult::CannotOpen:
        return -1;
    // Every result besides Written and CannotOpen ends here, so a result added to TWriteResult
    // would also be reported as -2.
    default:
        return -2;
    }
}

std::string SetupSaveFileName(const std::string& serial, const TSystemTime& time)
{
    return ListFileName("STU", serial, time);
}

std::string SetupListFileName(const std::string& serial, const TSystemTime& time)
{
    return ListFileName("SetupList", serial, time);
}
