// The one seam through which the program asks the engineer something: message
// boxes and file/folder dialogs. The GUI installs a Qt implementation; tests
// install an answering one; with none installed a silent default answers.
#pragma once

#include <string>

// Buttons and icon of a message box, combined with |. Values as the system's
// own message boxes use them.
enum TMsgFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONMASK = 0xF0;

// The button the engineer pressed.
enum TMsgResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

struct TMessageBoxRequest {
    std::string text;     // UTF-8
    std::string caption;  // UTF-8
    unsigned flags = MB_OK;
};

enum class TFileDialogKind { Open, Save, Folder };

struct TFileDialogRequest {
    TFileDialogKind kind = TFileDialogKind::Open;
    std::string caption;
    std::string initialDir;
    std::string fileName;    // proposed name (save) or preselected file
    std::string filter;      // "Parameter files (*.prm *.bin);;All files (*)" or "Parameter files|*.prm;*.bin"
    std::string defaultExt;  // without the dot; appended to a save name that has none
    int* chosenFilter = nullptr;  // when set, receives the chosen filter's place, from 1
};

class TUserPrompt {
public:
    virtual ~TUserPrompt() = default;
    // Shows a box and returns the pressed button (TMsgResult).
    virtual int MessageBox(const TMessageBoxRequest& request) = 0;
    // Asks for a path; false when the engineer cancelled.
    virtual bool FileDialog(const TFileDialogRequest& request, std::string& path) = 0;
};

// The answer a box gets when nobody can be asked: OK for an OK box, otherwise
// the choice that changes nothing (Cancel, No, Abort).
int SafeDefaultAnswer(unsigned flags);

// Installs the prompt used from now on (nullptr restores the silent default).
// Returns the one that was installed before.
TUserPrompt* SetUserPrompt(TUserPrompt* prompt);
TUserPrompt& UserPrompt();

// Convenience calls through the installed prompt.
int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);
bool AskOpenFile(const std::string& caption, const std::string& filter, std::string& path,
                 const std::string& initialDir = {});
bool AskSaveFile(const std::string& caption, const std::string& filter, std::string& path,
                 const std::string& initialDir = {}, const std::string& defaultExt = {}, int* chosenFilter = nullptr);
bool AskFolder(const std::string& caption, std::string& path, const std::string& initialDir = {});
