// A tab page that builds itself into the sheet it is given: a column layout,
// the tool bar of its shared commands (bound by the main window), and the
// information panel under its prefix. The list-up, information and check
// pages derive from it and add their own controls below.
#pragma once

#include "pages/TabPage.h"

#include <QObject>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class TPageHost;

class TSheetTabPage : public QObject, public TTabPage {
    Q_OBJECT
public:
    // A tool-bar button: its name after the page prefix, its text, the
    // shared command it runs (none: a button of the page's own), and how it
    // starts.
    enum class TStart { Shown, Disabled, Hidden };
    struct TToolButton {
        const char* Name;
        const char* Text;
        bool Command;
        TPageOperation Operation;
        TStart Start = TStart::Shown;
    };
    // The tool bar of the list pages (open, save, receive, clear, font; save
    // waits for data) and of the information pages (open, receive, clear, and
    // a hidden save).
    static const std::vector<TToolButton> ListPageToolBar;
    static const std::vector<TToolButton> InfoPageToolBar;

    std::vector<TCommandButton> CommandButtons() const override { return commandButtons_; }
    QWidget* Sheet() const { return sheet_; }

protected:
    // prefix: the page's control prefix ("SU_"); no tool bar without buttons,
    // no information panel when infoPanel is false.
    TSheetTabPage(TPageHost& host, QWidget* sheet, const QString& prefix, const std::vector<TToolButton>& buttons,
                  bool infoPanel);

    template <typename T>
    T* Find(const QString& name) const
    {
        return sheet_->findChild<T*>(name);
    }
    QPushButton* ToolButton(const char* name) const;

    TPageHost& host_;
    QWidget* sheet_;
    QVBoxLayout* layout_;
    QWidget* toolBar_ = nullptr;

private:
    std::vector<TCommandButton> commandButtons_;
};

// Controls of the page sheets, named as the pages' controls are named.
QLabel* SheetLabel(const QString& name, QWidget* parent, const QString& text = {});
QPushButton* SheetButton(const QString& name, QWidget* parent, const QString& text);
// A list of columns with every second row shaded light grey.
// The text colour of a label (titles show the model's colour while a page lists data).
void SetTextColour(QWidget* label, const QColor& colour);
QTreeWidget* SheetList(const QString& name, QWidget* parent, int columns);
