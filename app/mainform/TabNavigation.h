// The looks and the selection of the main window's custom tab rows (page row,
// parameter row, setup sub-tab row) and the looks of the side menu: at rest,
// under the mouse, under keyboard focus and selected. One handler per event
// serves a whole row; a tab's controls are found by name from the sender's.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QWidget;
class TMainForm;

class TTabNavigation : public QObject {
    Q_OBJECT
public:
    enum TRow { PageRow, ParamRow, SetupRow };

    explicit TTabNavigation(TMainForm& form);

    // Binds the rows' and the side menu's controls to these handlers.
    void Install();
    // Binds the tabs of one row (the setup sub-tab row comes with its page).
    void BindRow(TRow row);

    // Every tab of the row back to rest.
    void ResetPageTabRow();
    void ResetParamTabRow();
    void ResetSetupSubTabRow();

    // Selection as a click on the tab's button: repaint the row and activate
    // the tab's page.
    void SelectTab(TRow row, const QString& code);
    // The data mark of a page-row or parameter-row tab (its caption's Tag 1
    // while the page behind it holds data): set, the caption takes the colour
    // given; taken away, the caption takes at once the colour that goes with
    // the face the tab shows (selected, hovered or at rest).
    void MarkTab(TRow row, const QString& code, bool on, const QColor& colour);
    // Hover or focus on a tab (on), and leaving it (off).
    void HoverTab(TRow row, const QString& code, bool on);
    // Hover or focus look of a side-menu entry.
    void MenuLook(const QString& base, bool on);

    // The page or card a tab of the row leads to is the one shown.
    bool IsCurrent(TRow row, const QString& code) const;
    // ... and the row's own page shows too (the parameter and setup rows
    // stand on the parameter page): the tab a screen reader reads selected.
    bool PageShows(TRow row, const QString& code) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A tab's control, looked up under its row's panel.
    QWidget* Control(TRow row, const QString& code, const char* suffix) const;
    QWidget* RowPanel(TRow row) const;
    // Paints face and caption; the caption keeps its model colour while the
    // page behind a page-row or parameter-row tab holds data.
    void Paint(TRow row, const QString& code, const QColor& face, const QColor& caption);
    // The caption colour without a data mark for the tab's face as painted.
    QColor PlainCaption(TRow row, const QString& code) const;
    void ShowCorners(TRow row, const QString& code, const char* left, const char* right, bool on);
    void BindTab(TRow row, const QString& code);
    void BindMenuEntry(const QString& base);
    // The stop before or after a side-menu entry's or a tab's button in its
    // row as it stands on screen; none past the row's end.
    QWidget* Neighbour(QWidget* button, bool next) const;

    TMainForm& form_;
    mutable std::array<QPointer<QWidget>, 3> rowPanels_;
};
