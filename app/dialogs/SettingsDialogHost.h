// What a dialog that shows or stores settings needs of the main window: the
// run's settings. The logging set-up and the supported-model list use it as
// it is; the options dialog's host (TConfigDlgHost) is built on it. The main
// window implements it; tests give one over settings of their own.
#pragma once

class TZUFIniFile;

class TSettingsDialogHost {
public:
    virtual ~TSettingsDialogHost() = default;
    virtual TZUFIniFile& IniFile() = 0;
};
