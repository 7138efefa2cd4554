/*
 * Sends message boxes and file dialogs to the installed prompt, or to a silent one while none is
 * installed. The convenience calls ask Work() first: when it is silenced, a box gets its default
 * answer and a file call returns false, and no prompt is reached.
 */
#include "ui/UserPrompt.h"

#include "ui/WorkScope.h"

#include <atomic>
#include <cstdio>

namespace {

// Answers without asking: used before the GUI installs its prompt and in tools.
class TSilentPrompt final : public TUserPrompt {
public:
    int MessageBox(const TMessageBoxRequest& request) override
    {
        std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
        return SafeDefaultAnswer(request.flags);
    }
    bool FileDialog(const TFileDialogRequest&, std::string&) override { return false; }
};

TSilentPrompt g_silent;
std::atomic<TUserPrompt*> g_prompt{nullptr};

}  // namespace

int SafeDefaultAnswer(unsigned flags)
{
    // The mask drops the icon and default-button bits: MB_YESNO | MB_ICONQUESTION is 0x24, masked
    // to 0x4, and gives IDNO. The default branch covers the three types with a Cancel button.
    switch (flags & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDCANCEL;
    }
}

TUserPrompt* SetUserPrompt(TUserPrompt* prompt)
{
    return g_prompt.exchange(prompt);
}

TUserPrompt& UserPrompt()
{
    TUserPrompt* p = g_prompt.load();
    return p ? *p : static_cast<TUserPrompt&>(g_silent);
}

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    // Work whose window the user closed asks nobody and reports nothing.
    if (Work().Silenced())
        return SafeDefaultAnswer(flags);
    return UserPrompt().MessageBox({text, caption, flags});
}

bool AskOpenFile(const std::string& caption, const std::string& filter, std::string& path,
                 const std::string& initialDir)
{
    TFileDialogRequest r;
    r.kind = TFileDialogKind::Open;
    r.caption = caption;
    r.filter = filter;
    r.initialDir = initialDir;
    r.fileName = path;
    // When silenced, the short circuit skips the dialog and leaves path as the caller passed it.
    return !Work().Silenced() && UserPrompt().FileDialog(r, path);
}

bool AskSaveFile(const std::string& caption, const std::string& filter, std::string& path,
                 const std::string& initialDir, const std::string& defaultExt, int* chosenFilter)
{
    TFileDialogRequest r;
    r.kind = TFileDialogKind::Save;
    r.chosenFilter = chosenFilter;
    // Preset before the dialog, so the caller reads 1 even when the work is silenced and no prompt
    // runs.
    if (chosenFilter)
        *chosenFilter = 1;
    r.caption = caption;
    r.filter = filter;
    r.initialDir = initialDir;
    r.fileName = path;
    r.defaultExt = defaultExt;
    return !Work().Silenced() && UserPrompt().FileDialog(r, path);
}

bool AskFolder(const std::string& caption, std::string& path, const std::string& initialDir)
{
    TFileDialogRequest r;
    r.kind = TFileDialogKind::Folder;
    r.caption = caption;
    // Without an initial folder the dialog is given the caller's current path to start from.
    r.initialDir = initialDir.empty() ? path : initialDir;
    return !Work().Silenced() && UserPrompt().FileDialog(r, path);
}
