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
    QWidget* panel = sheet->findChild<QWidget*>(prefix + "InfoPanel");
    if (!panel)
        return;
    const TGuiControl gui(sheet);
    struct TRow {
        const char* Item;
        const std::string& Text;
    };
    const TRow table[] = {
        {"CreDate", rows.CreDate},     {"AppVer", rows.AppVer},         {"Serial", rows.Serial},
        {"ColorType", rows.ColorType}, {"TotalPrint", rows.TotalPrint}, {"FirmVer", rows.FirmVer},
        {"OpeTime", rows.OpeTime},     {"ActTag", rows.ActTag},         {"FpgaDigaVer", rows.FpgaDigaVer},
        {"FilePath", rows.FilePath},
    };
    for (const TRow& row : table)
        gui.SetInfoValue(panel, row.Item, QString::fromStdString(row.Text));
    gui.ExpandInfoPanel(panel);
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
    for (const TListInfoRow& row : kListInfoRows)
        gui.SetInfoValue(panel, row.Name, QString::fromStdString(info.*row.Value));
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
