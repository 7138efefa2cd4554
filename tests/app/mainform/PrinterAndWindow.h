// The main window against the simulated printer (TSimMainWindow) with the
// parameter edit page showing.
#pragma once

#include "support/SimMainWindow.h"

#include "pages/ParamRecordEditTabPage.h"

#include <QTabWidget>
#include <QToolButton>

// Selects two tab sheets in turn as it is constructed, so a test can go straight to the page's
// buttons and object through the accessors.
struct TPrinterAndWindow : TSimMainWindow {
    explicit TPrinterAndWindow(const std::string& model = "KX-4712") : TSimMainWindow(model)
    {
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
        form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_BPE"));
    }
    QToolButton* Button(const char* name) const
    {
        // Searched from the sheet, not the whole form, so a same-named button on another page is
        // not picked up; an unknown name gives null.
        return form->findChild<QWidget*>("TabSheet_BPE")->findChild<QToolButton*>(name);
    }
    TParamRecordEditTabPage& Page() const { return *form->ParamEditPage(); }
};
