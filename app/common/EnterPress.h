// Enter (Return or the keypad's Enter) presses a focused button of a window
// that is no dialog, as Space does, where Qt's buttons answer Enter only in a
// dialog: the main window's page buttons and its tool buttons.
#pragma once

#include <QObject>

class QWidget;

class TEnterPress final : public QObject {
    Q_OBJECT
public:
    // Every push button and tool button under root answers Enter from now
    // on; a button that already does (an auto-default one) is left as it is.
    static void Install(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TEnterPress(QObject* parent) : QObject(parent) {}
};
