// What a screen reader meets of a container that only holds other controls:
// a page stack (or a tab row's stack of pages) that names nothing is a plain
// filler, which a screen reader passes by in silence as the focus enters a
// page, instead of a layered pane it announces; and a page stack whose own
// tab bar is hidden (its pages are chosen otherwise) does not offer that bar,
// since nothing on screen shows it. A panel that only holds others is a
// filler too, not a frame (a screen reader takes a frame for a window of its
// own, and reviews no further than it); one that paints a text of its own is
// that text.
#pragma once

#include <QAccessibleWidget>

class TAccessibleContainer final : public QAccessibleWidget {
public:
    // An interface for a page stack without a name, a tab widget, or a panel
    // that no control of its own reads; none for any other object.
    static QAccessibleInterface* Make(QObject* object);

    explicit TAccessibleContainer(QWidget* container);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    // The child widgets offered, in their order.
    QList<QWidget*> Offered() const;
};
