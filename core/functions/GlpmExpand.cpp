#include "functions/GlpmExpand.h"

#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "common/SafeName.h"
#include "functions/FunctionMessages.h"
#include "functions/FunctionNames.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "ui/UserPrompt.h"


namespace GlpmExpand {

constexpr const char* kGlpmFilter = "Maintenance information files (*.glpm)";

void Warn(int textId)
{
    ShowMessageBox(GetMessageText(textId), GetMessageText(MAIN_BUTTON_GT_GLPM_EXP_CAP), MB_OK | MB_ICONWARNING);
}

void Fail(const char* format, const std::string& value)
{
    ShowMessageBox(FormatText(format, {value}), GetMessageText(MAIN_BUTTON_GT_GLPM_EXP_CAP), MB_OK | MB_ICONERROR);
}

}  // namespace GlpmExpand

std::string GlpmExpandBaseName(const TGlpmBundle& bundle, const std::string& serialText)
{
    return MaintenanceNameStem(serialText, bundle.Year, bundle.Month, bundle.Day, bundle.Hour, bundle.Minute);
}

int WriteGlpmPieces(const TGlpmBundle& bundle, const std::filesystem::path& chosenFolder)
{
    std::string serial;
    if (!BytesToText(serial, bundle.SerialField))
        return 1;  // the conversion has shown its box
    const std::string base = GlpmExpandBaseName(bundle, TextUpToNul(serial));
    const std::filesystem::path folder = chosenFolder / base;
    if (!IsInsideFolder(folder, chosenFolder)) {
        GlpmExpand::Fail(kFileWriteError, folder.string());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        GlpmExpand::Fail(kFileWriteError, folder.string());
        return 1;
    }
    for (size_t i = 0; i < kGlpmPieceCount; ++i) {
        const std::filesystem::path file = folder / (base + kGlpmExpandExtensions[i]);
        const std::vector<uint8_t>& piece = bundle.Pieces[i];
        if (WriteFileBytes(file, piece) != TWriteResult::Written) {
            GlpmExpand::Fail(kFileWriteError, file.string());
            return 1;
        }
    }
    return 0;
}

int ExpandGlpm(const std::string& bundleFolder)
{
    const std::string caption = GetMessageText(MAIN_BUTTON_GT_GLPM_EXP_CAP);
    std::error_code ec;
    const std::string startFolder = !bundleFolder.empty() && std::filesystem::is_directory(bundleFolder, ec) ? bundleFolder : "";

    std::string path;
    do {
        path.clear();
        if (!AskOpenFile(caption, GlpmExpand::kGlpmFilter, path, startFolder))
            return 1;
    } while (!FileExistsOrWarn(path));

    std::vector<uint8_t> stored;
    if (!ReadFileBytes(path, stored)) {
        GlpmExpand::Fail(kFileReadError, path);
        return 1;
    }
    TGlpmBundle bundle;
    switch (DecodeGlpmBundle(stored, bundle)) {
    case TGlpmReadResult::Ok:
        break;
    case TGlpmReadResult::BadTag:
        GlpmExpand::Warn(MSGBOX_GT_GLPM_REVCDERR);
        return 1;
    case TGlpmReadResult::BadSum:
        GlpmExpand::Warn(MSGBOX_GT_GLPM_SUMERR);
        return 1;
    case TGlpmReadResult::TooShort:
    case TGlpmReadResult::BadLength:
        // A length that runs past the end is a size fault of the bundle too.
        GlpmExpand::Warn(MSGBOX_GT_GLPM_SIZEERR);
        return 1;
    }

    std::string folder;
    if (!AskFolder(GetMessageText(MSGBOX_GT_GLPMEXP_SAVEDIR_SEL), folder) || folder.empty())
        return 1;
    if (WriteGlpmPieces(bundle, folder) != 0)
        return 1;
    ShowMessageBox(GetMessageText(MSGBOX_GT_GLPM_EXPAND_FIN), caption, MB_OK | MB_ICONINFORMATION);
    return 0;
}
