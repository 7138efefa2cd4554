#include "mainform/MainDialogHost.h"

#include "common/Panel.h"
#include "dialogs/ConfigDlg.h"
#include "mainform/MainForm.h"
#include "services/ServiceContext.h"

#include <QLabel>

TZUFIniFile& TMainDialogHost::IniFile()
{
    return *main_.IniFile();
}

void TMainDialogHost::ApplySerialSettings()
{
    main_.ApplySerialSettings();
}

void TMainDialogHost::EnableModelFileChoices()
{
    for (const char* n : {"PC_ModelComboBox_Prm1", "PC_ModelComboBox_Prm2", "CfgSelectCmbBox"})
        if (auto* w = main_.findChild<QWidget*>(n))
            w->setEnabled(true);
}

bool TMainDialogHost::TabAreaShown()
{
    const QWidget* tabArea = main_.findChild<QWidget*>("TabPagePanel");
    return tabArea && tabArea->isVisibleTo(&main_);
}

void TMainDialogHost::ForgetLinkedPrinter()
{
    main_.Services().ForgetLinkedPrinter();
}

void TMainDialogHost::SelectModel(const std::string& name)
{
    main_.SelectModel(name);
}

void TMainDialogHost::ShowLanTarget(const QString& address)
{
    main_.findChild<QLabel*>("IpAddLabel")->setText(address);
}

void TMainDialogHost::ListSelectableModels(std::vector<std::string>& models)
{
    main_.ConfigDialog()->ListSelectableModels(models);
}

void TMainDialogHost::SetProcessText(const QString& text)
{
    if (auto* label = main_.findChild<QLabel*>("ProcessLabel"))
        label->setText(text);
}

void TMainDialogHost::ClearProcessText()
{
    if (auto* label = main_.findChild<QLabel*>("ProcessLabel"))
        label->clear();
}

void TMainDialogHost::SetProcessLamp(QColor colour)
{
    if (auto* lamp = main_.findChild<TPanel*>("ProcessShape"))
        lamp->SetColour(colour);
}

void TMainDialogHost::SetUiEnabled(bool enabled)
{
    main_.SetUiEnabled(enabled);
}
