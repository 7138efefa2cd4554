// The main window. For now it holds what every run needs from the start: the
// settings object and the language object with the message globals, a Help
// menu with the version dialog and a status bar showing the link kind.
#pragma once

#include "settings/SettingsStore.h"

#include <QMainWindow>

#include <memory>

class TCharSet;
class TZUFIniFile;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Reads the settings from store (the user's INI file when null).
    explicit TMainForm(QWidget* parent = nullptr, std::unique_ptr<TSettingsStore> store = nullptr);
    // Writes the settings back and frees the message texts.
    ~TMainForm() override;

    // Gives the main window its texts in the current language.
    void SetMainFormTexts();

    TZUFIniFile* IniFile() const { return iniFile_.get(); }

signals:
    // Emitted once, when the window has been shown for the first time.
    void FirstShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void VersionClick();

    std::unique_ptr<TSettingsStore> store_;
    std::unique_ptr<TZUFIniFile> iniFile_;
    std::unique_ptr<TCharSet> language_;
    bool shown_ = false;
};

// The one main window of the run.
extern TMainForm* MainForm;
