// The main window's pages as a user opens them: one model of each page set
// (the first model of each set of tab flags), each page its tab shows opened
// by a click on the tab (a parameter page's under the PRM tab), and the setup
// page's second card; and the controls of a window that Tab may stop at.
#pragma once

#include "mainform/FunctionMenuLayout.h"
#include "mainform/MainForm.h"
#include "models/GuiControlRecord.h"
#include "models/PrinterInfoRecord.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <set>
#include <string>
#include <vector>

// The first model of each set of tab flags.
inline std::vector<std::string> OneModelOfEachPageSet()
{
    std::set<std::vector<uint8_t>> seen;
    std::vector<std::string> models;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        TTabFlags flags{};
        TGuiControlRecord().GetTabFlags(row.modelNumber, flags);
        if (seen.insert(std::vector<uint8_t>(flags.begin(), flags.end())).second)
            models.push_back(row.modelName);
    }
    return models;
}

// Every control of the window that Tab may stop at as it stands.
inline std::set<QWidget*> TabStops(QWidget* window)
{
    std::set<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(window) &&
            w->isEnabled() && w->window() == window)
            stops.insert(w);
    return stops;
}

// Selects each model of OneModelOfEachPageSet and opens each of its pages,
// calling shown(model, page, sheet) with the page shown: page is the tab's
// code ("SIR UTP" for the setup page's second card); a model without a tab
// area is called once with "(no tab area)" and no sheet.
inline void ForEachPageOfEachPageSet(
    TMainForm& form, const std::function<void(const std::string&, const std::string&, QWidget*)>& shown)
{
    auto find = [&form](const QString& name) { return form.findChild<QWidget*>(name); };
    for (const std::string& model : OneModelOfEachPageSet()) {
        form.SelectModel(model);
        const TFunctionMenuLayout& layout = form.MenuLayout();
        if (!layout.TabArea) {
            shown(model, "(no tab area)", nullptr);
            continue;
        }
        for (const auto& [prefix, tabs] : {std::pair{"PC1_TS_", &layout.PageTabs}, {"PC1_PR_TS_", &layout.ParamTabs}})
            for (const TTabLayout& tab : *tabs) {
                const QString code = QString::fromLatin1(tab.Def->Code);
                auto* button = qobject_cast<QPushButton*>(find(prefix + code + "_DummyButton"));
                if (!tab.Shown || code == "PRM" || !button || !button->isEnabled())
                    continue;
                if (QString(prefix) == "PC1_PR_TS_")
                    qobject_cast<QPushButton*>(find("PC1_TS_PRM_DummyButton"))->click();
                button->click();
                QApplication::processEvents();
                QWidget* sheet = find("TabSheet_" + code);
                shown(model, code.toStdString(), sheet);
                // The setup page's second card.
                if (auto* card = qobject_cast<QPushButton*>(find("PRPC_SU_CD_UTP_DummyButton"));
                    code == "SIR" && card && card->isEnabled()) {
                    card->click();
                    shown(model, "SIR UTP", sheet);
                    qobject_cast<QPushButton*>(find("PRPC_SU_CD_CNT_DummyButton"))->click();
                }
            }
    }
}
