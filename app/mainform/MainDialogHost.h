// The main window as its options, logging set-up, supported-model list,
// pop-up model list and processing notice see it.
#pragma once

#include "dialogs/ConfigDlgHost.h"
#include "dialogs/PrinterModelListHost.h"
#include "dialogs/ProcessDispHost.h"

class TMainForm;

class TMainDialogHost final : public TConfigDlgHost, public TPrinterModelListHost, public TProcessDispHost {
public:
    explicit TMainDialogHost(TMainForm& main) : main_(main) {}

    TZUFIniFile& IniFile() override;

    void ApplySerialSettings() override;
    void EnableModelFileChoices() override;
    bool TabAreaShown() override;
    void ForgetLinkedPrinter() override;
    void SelectModel(const std::string& name) override;
    void ShowLanTarget(const QString& address) override;

    void ListSelectableModels(std::vector<std::string>& models) override;

    void SetProcessText(const QString& text) override;
    void ClearProcessText() override;
    void SetProcessLamp(QColor colour) override;
    void SetUiEnabled(bool enabled) override;

private:
    TMainForm& main_;
};
