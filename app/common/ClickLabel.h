// A label that reports clicks, double clicks and the mouse entering and
// leaving it: the captions of the side menu, the tab faces and the header icons.
#pragma once

#include <QLabel>

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(const QString& name, QWidget* parent = nullptr);

signals:
    void Clicked();
    void DoubleClicked();
    void MouseEntered();
    void MouseLeft();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
