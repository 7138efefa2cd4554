#include "startup/StartUp.h"

#include "common/AccessibleControl.h"
#include "common/AccessibleEvents.h"
#include "common/ProgramFolder.h"
#include "common/ScreenReaderStop.h"
#include "dialogs/VersionDlg.h"
#include "lang/CharSet.h"
#include "mainform/MainForm.h"
#include "net/UdpSock.h"
#include "process/PosixProcessRunner.h"
#include "process/SingleInstance.h"
#include "settings/ZufIniFile.h"
#include "startup/CommandLine.h"
#include "startup/DisplayCheck.h"
#include "startup/FontWarmUp.h"
#include "startup/WykApplication.h"
#include "ui/QtTranslation.h"
#include "ui/QtUiDispatcher.h"
#include "ui/QtUserPrompt.h"
#include "ui/ScreenReaderBus.h"
#include "ui/UiDispatcher.h"
#include "transport/ArpCache.h"
#include "ui/UserPrompt.h"

#include <QDBusConnection>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

int CheckStartUp(TSingleInstance& guard, const std::filesystem::path& resourceFolder)
{
    if (guard.Acquire() == TSingleInstance::AlreadyRunning) {
        ShowMessageBox("I cannot do multiplex start.", "error", MB_OK | MB_ICONERROR);
        return StartUpFailed;
    }
    const std::filesystem::path path = resourceFolder / ResourceFileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        ShowMessageBox("The Resource File is not found.", "error", MB_OK | MB_ICONERROR);
        guard.Release();
        return StartUpFailed;
    }
    // Two checks: the language object shows the format box itself when the
    // file cannot be read; the second only decides. Both, and the main
    // window's language object after them, share the one read of the file.
    TCharSet check("English", path);
    if (!TCharSet::SharedResourceLines(path)) {
        guard.Release();
        return StartUpFailed;
    }
    return 0;
}

int RunForms(QApplication& app)
{
    // Qt's own texts (the boxes' standard buttons, Qt's dialogs) in the
    // language the main window has read from the settings, for every window.
    TQtTranslation qtTexts;
    std::unique_ptr<TMainForm> main;
    std::unique_ptr<TVersionDlg> version;
    try {
        main = std::make_unique<TMainForm>();
        MainForm = main.get();
        qtTexts.Install(main->IniFile()->Language);
        main->ShowVersionDialog = [&version, window = main.get()] {
            if (!version)
                version = std::make_unique<TVersionDlg>(window);
            version->exec();
        };
        // A start-up measurement may ask the program to end as soon as its
        // main window is on screen.
        if (std::getenv("WYKDESK_QUIT_WHEN_SHOWN")) {
            QObject::connect(main.get(), &TMainForm::FirstShown, &app, [&app] {
                std::printf("wykdesk: main window shown\n");
                std::fflush(stdout);
                QTimer::singleShot(0, &app, &QApplication::quit);
            });
        }
        main->show();
        app.exec();
    } catch (...) {
        ShowException(std::current_exception());
        MainForm = nullptr;
        return 1;
    }
    version.reset();
    MainForm = nullptr;
    main.reset();
    return 0;
}

// Qt's accessibility bridge reads the desktop's accessibility status once, as
// the program starts: on for the whole session, it stays on the desktop's
// accessibility bus (where there is one), so that a screen reader that
// starts later reaches the program without a restart. Whether one runs is
// followed on the bus itself. Someone who sets the bridge's own switch
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON) runs a screen reader the bus does not
// tell of: true for the whole run.
namespace StartUp {

bool KeepAccessibilityBridgeOn()
{
    const char* const kAlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
    if (qEnvironmentVariableIsSet(kAlwaysOn))
        return true;
    qputenv(kAlwaysOn, "1");
    return false;
}

}  // namespace StartUp

int WykMain(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    const bool screenReaderSet = StartUp::KeepAccessibilityBridgeOn();
    // Without a display the application object ends the program in one line.
    auto display = std::make_unique<TDisplayCheck>();
    TWykApplication app(argc, argv);
    display.reset();
    QApplication::setApplicationName("wykdesk");
    // What reaches the bridge: only what changed on screen, from the tool's
    // own interfaces of its controls.
    TAccessibleEvents::Install();
    TAccessibleControl::Install();
    TScreenReaderStop::SetRunning(screenReaderSet);
    const TScreenReaderBus screenReader(QDBusConnection::sessionBus(), [screenReaderSet](bool enabled) {
        TScreenReaderStop::SetRunning(screenReaderSet || enabled);
    });
    const TFontWarmUp fonts;
    TQtUserPrompt prompt;
    SetUserPrompt(&prompt);
    TQtUiDispatcher dispatcher;
    SetUiDispatcher(&dispatcher);
    // Transfers open POSIX UDP sockets; the address-resolution cache flush runs
    // the system's command where this user may.
    CUdpSock::Install();
    TPosixProcessRunner arpRunner;
    SetArpFlushRunner(&arpRunner);

    TSingleInstance guard;
    int result = CheckStartUp(guard, ResourceFolder());
    if (result == 0)
        result = RunForms(app);
    SetArpFlushRunner(nullptr);
    SetUiDispatcher(nullptr);
    SetUserPrompt(nullptr);
    return result;
}
