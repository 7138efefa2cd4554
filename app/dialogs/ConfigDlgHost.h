// What the options dialog needs of the main window besides the settings: the
// serial port taking new serial settings, the model-file choices offered once
// a folder is set, whether the tab area shows, the linked printer forgotten,
// a model made current and the header's address label. The main window
// implements it; the default answers do nothing, so a test's host needs only
// the settings.
#pragma once

#include "dialogs/SettingsDialogHost.h"

#include <QString>

#include <string>

class TConfigDlgHost : public TSettingsDialogHost {
public:
    // The serial settings changed: the serial port takes them.
    virtual void ApplySerialSettings() {}
    // A model-file folder is set: the parameter pages' model choices and the
    // model-file choice are enabled.
    virtual void EnableModelFileChoices() {}
    // True while the window shows its tab area.
    virtual bool TabAreaShown() { return false; }
    // The header no longer names the linked printer, whose identity is dropped.
    virtual void ForgetLinkedPrinter() {}
    // Makes a model current (the side menu and tabs follow).
    virtual void SelectModel(const std::string& /*name*/) {}
    // The header's address label shows the LAN target.
    virtual void ShowLanTarget(const QString& /*address*/) {}
};
