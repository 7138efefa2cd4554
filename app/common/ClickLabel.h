// A label that reports clicks, double clicks and the mouse entering and
// leaving it: the captions of the side menu, the tab faces and the header icons.
#pragma once

#include <QLabel>

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(const QString& name, QWidget* parent = nullptr);

    // Makes the label a stop of the keyboard where nothing else of the window
    // does what its click does: Tab stops at it, Space and Enter click it as
    // they press a button, and a mark shows a focus the keyboard brought.
    void MakeKeyStop();

signals:
    void Clicked();
    void DoubleClicked();
    void MouseEntered();
    void MouseLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool keyStop_ = false;
};
