// The program entry: single instance, the language file's presence and check
// reads, creation of the forms (the main window first) and the event loop.
#pragma once

#include <filesystem>

class TSingleInstance;
class QApplication;

// Exit code when start-up stops at a check.
constexpr int StartUpFailed = -1;

// Steps before any window: the single-instance guard, resource.rcm in
// resourceFolder (ResourceFolder()) and its two check reads. 0 to go on; -1 after the check's box.
int CheckStartUp(TSingleInstance& guard, const std::filesystem::path& resourceFolder);

// Creates every form once, the main window first, installs Qt's translation
// of the main window's language, shows the main window and runs the event
// loop. 0 when the main window has closed; 1 when an exception
// escaped form creation or the loop (after the standard exception box).
int RunForms(QApplication& app);

// The whole entry: what main() runs. --help and --version answer on the
// terminal (CommandLine.h); a start without a display ends with 1, saying so
// (DisplayCheck.h).
int WykMain(int argc, char** argv);
