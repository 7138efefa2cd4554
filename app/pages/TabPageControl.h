// The change handler of the main window's page control (PageControl1): on every
// change of the shown page it keeps the main-board check page's history box
// sized to its panel and puts the keyboard focus into the first input of the
// page now shown (the record search box of the parameter edit page, the board
// serial-number edit of the main-board check page).
#pragma once

#include <QObject>

class QTabWidget;
class QWidget;

class TTabPageControl : public QObject {
    Q_OBJECT
public:
    // Watches root's "PageControl1"; nothing happens when root has none.
    explicit TTabPageControl(QWidget* root);

    void PageControl1Change();

private:
    QWidget* root_;
};
