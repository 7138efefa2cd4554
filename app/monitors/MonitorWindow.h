// What the monitoring launcher asks of every monitor and logging dialog it
// opens: switch its Timer1 on (monitors only), show or raise it modelessly,
// tell whether it is shown, and close it. Each monitor registers itself with
// the launcher under its kind; the entries of kinds that nobody registered
// stay hidden.
#pragma once

#include <QString>

class TMonitorWindow {
public:
    virtual ~TMonitorWindow() = default;
    // Switches the monitor's 3000 ms Timer1 on.
    virtual void StartTimer() = 0;
    // Shows the dialog modelessly or brings it to the front; a caption that is
    // not empty replaces its own.
    virtual void ShowOrRaise(const QString& caption) = 0;
    virtual bool IsShown() const = 0;
    // Closes the dialog (its close handler switches Timer1 off).
    virtual void CloseMonitor() = 0;
};
