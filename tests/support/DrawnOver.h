// Where a window shows one thing over another: the shown part of a control
// (what its parents do not cut off), the name a control is reported by, and
// every pair of captions and fields of a window that the window draws over
// each other.
#pragma once

#include "common/CaptionRoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

#include <string>
#include <vector>

// The name by which a control is reported: its object name, else its class
// under its parent's name.
inline QString ControlName(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QWidget* p = w->parentWidget();
    return (p ? ControlName(p) + "/" : QString()) + w->metaObject()->className();
}

// One thing the window draws: a caption (the letters of a label, the title
// of a group box) or a field (an edit, a list, a button), where it shows.
struct TDrawnPart {
    const QWidget* Control;
    QString Text;
    QRect InWindow;
};

inline std::vector<TDrawnPart> DrawnParts(QWidget* window)
{
    std::vector<TDrawnPart> parts;
    const auto add = [&](const QWidget* w, const QString& text, const QRect& r) {
        const QRect shown = ShownPart(w, r);
        if (!shown.isEmpty())
            parts.push_back({w, text, shown.translated(w->mapTo(window, QPoint(0, 0)))});
    };
    // Fields are taken whole; what lies inside one (a combo box's edit, a
    // memo's viewport and bars, a scroll area's content) is part of it.
    const auto insideField = [&](const QWidget* w) {
        for (const TDrawnPart& part : parts)
            if (part.Control->isAncestorOf(w) && !qobject_cast<const QGroupBox*>(part.Control) &&
                !qobject_cast<const QLabel*>(part.Control))
                return true;
        return false;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window) || insideField(w))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->pixmap().isNull()) {
                add(label, {}, label->rect());
            } else if (!label->text().isEmpty()) {
                const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
                add(label, label->text(), label->fontMetrics().boundingRect(label->contentsRect(), flags,
                                                                            label->text()));
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (group->title().isEmpty())
                continue;
            add(group, group->title(), GroupTitleRect(group));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(button, button->text(), button->rect());
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                   qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QAbstractSlider*>(w)) {
            add(w, {}, w->rect());
        }
    }
    return parts;
}

// Every two things the window draws over each other, as
// "A \"its text\" lies over B \"its text\"". A group box counts by its title
// alone, so a control in the box that reaches over the title is named.
inline std::vector<std::string> ControlsDrawnOver(QWidget* window)
{
    const std::vector<TDrawnPart> parts = DrawnParts(window);
    std::vector<std::string> found;
    for (size_t a = 0; a < parts.size(); ++a)
        for (size_t b = a + 1; b < parts.size(); ++b) {
            const TDrawnPart& one = parts[a];
            const TDrawnPart& other = parts[b];
            if (!one.InWindow.intersects(other.InWindow))
                continue;
            found.push_back(QString("%1 \"%2\" lies over %3 \"%4\"")
                                .arg(ControlName(one.Control), one.Text, ControlName(other.Control), other.Text)
                                .toStdString());
        }
    return found;
}
