#include "pages/InfoPanelFill.h"

#include "common/Panel.h"
#include "listup/ListPageOps.h"
#include "mainform/GuiControl.h"
#include "pages/InfoPageHost.h"
#include "pages/InfoPanelRows.h"

#include <QLabel>
#include <QWidget>

void FillInfoPanel(QWidget* sheet, const QString& prefix, const TInfoPanelRows& rows)
{
    const TGuiControl gui(sheet);
    struct TRow {
        const char* Item;
        const std::string& Text;
        bool Fit;
    };
    const TRow table[] = {
        {"CreDate", rows.CreDate, false},        {"AppVer", rows.AppVer, false},
        {"Serial", rows.Serial, false},          {"ColorType", rows.ColorType, false},
        {"TotalPrint", rows.TotalPrint, false},  {"FirmVer", rows.FirmVer, true},
        {"OpeTime", rows.OpeTime, true},         {"ActTag", rows.ActTag, true},
        {"FpgaDigaVer", rows.FpgaDigaVer, false}, {"FilePath", rows.FilePath, true},
    };
    for (const TRow& row : table) {
        const QString text = QString::fromStdString(row.Text);
        if (auto* label = sheet->findChild<QLabel*>(prefix + row.Item + "Label"))
            label->setText(text);
        if (row.Fit)
            gui.FitInfoValuePanel(sheet->findChild<QWidget*>(prefix + row.Item + "Panel"), text);
    }
    gui.ExpandInfoPanel(sheet->findChild<QWidget*>(prefix + "InfoPanel"));
}

void ResetInfoPanel(QWidget* sheet, const QString& prefix, bool received)
{
    const TGuiControl gui(sheet);
    QWidget* panel = sheet->findChild<QWidget*>(prefix + "InfoPanel");
    gui.SetInfoPanelMode(panel, received);
    gui.ClearInfoPanel(panel);
}

void ShowListInfoPanel(QWidget* sheet, const QString& prefix, const TListInfoTexts& info, bool received, bool listed)
{
    QWidget* panel = sheet->findChild<QWidget*>(prefix + "InfoPanel");
    if (!panel)
        return;
    ResetInfoPanel(sheet, prefix, received);
    if (auto* title = sheet->findChild<QLabel*>(prefix + "T_CreDateLabel"))
        title->setText(QString::fromUtf8(ListDateTitle(received)));
    if (!listed)
        return;
    const TGuiControl gui(sheet);
    for (const TListInfoRow& row : kListInfoRows) {
        const QString name = QString::fromLatin1(row.Name);
        const QString text = QString::fromStdString(info.*row.Value);
        if (auto* value = sheet->findChild<QLabel*>(prefix + name + "Label"))
            value->setText(text);
        if (name == "FirmVer" || name == "OpeTime" || name == "ActTag" || name == "FilePath")
            gui.FitInfoValuePanel(sheet->findChild<QWidget*>(prefix + name + "Panel"), text);
    }
    gui.ExpandInfoPanel(panel);
}

void MarkInfoPage(TInfoPageHost& host, QWidget* sheet, const char* tabCode, std::initializer_list<const char*> titles,
                  bool hasData)
{
    const QColor colour = hasData ? host.ModelColour() : QColor(80, 80, 80);
    for (const char* name : titles)
        if (QWidget* w = sheet->findChild<QWidget*>(name))
            SetFontColour(w, colour);
    host.MarkTab(tabCode, hasData, colour);
}
