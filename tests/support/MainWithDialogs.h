// The main window of a model, shown, with the dialogs it makes (made, not
// shown) and, when asked, all its pages; its language file comes from the
// program folder and the script answers its boxes. ShowWindowOf brings a
// control's window to the front as a user finds it: shown and active, the
// page (of a tab widget or a page stack) that holds the control current.
#pragma once

#include "support/GuiTestApp.h"
#include "support/ScriptedPrompt.h"

#include "common/ProgramFolder.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"

#include <QApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTabWidget>

#include <memory>
#include <string>

struct TMainWithDialogs {
    explicit TMainWithDialogs(const std::string& model, bool pages = false)
    {
        main.show();
        main.SelectModel(model);
        QApplication::processEvents();
        if (pages)
            main.MakePages();
        main.MakeDialogs();
    }

    // A control of a dialog (or, for "", of the main window), by their names.
    template <typename T = QWidget>
    T* Find(const char* dialog, const char* control)
    {
        if (!*dialog)
            return main.findChild<T*>(control);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == dialog)
                return top->findChild<T*>(control);
        return nullptr;
    }

    bool ready = [] {
        GuiTestApp();
        SetProgramFolder(WYK_BIN_DIR);
        return true;
    }();
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TMainForm main{nullptr, &store};
};

// The main window of one model after another, with its dialogs and pages,
// made anew only when the model changes: a walk over the fields of a table
// ordered by model.
struct TModelWindows {
    TMainWithDialogs& Of(const std::string& model)
    {
        if (!w || model != model_) {
            w.reset();
            w = std::make_unique<TMainWithDialogs>(model, true);
            model_ = model;
        }
        return *w;
    }

    std::unique_ptr<TMainWithDialogs> w;

private:
    std::string model_;
};

// The control's window shown as the active one (the other dialogs hidden)
// with the pages that hold the control current; false when it does not
// become active.
inline bool ShowWindowOf(QWidget* control)
{
    QWidget* top = control->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != top && qobject_cast<QDialog*>(w))
            w->hide();
    top->show();
    for (QWidget* w = control; w != top; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(w);
        else if (stack)
            stack->setCurrentWidget(w);
    }
    QApplication::setActiveWindow(top);
    top->activateWindow();
    return WaitProcessingEvents([&] { return QApplication::activeWindow() == top; });
}
