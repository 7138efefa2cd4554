// Whether a page of the main window lies whole in view as it stands: every
// control it shows by name whole in its visible body (no parent, and no
// scroll box's view, cuts any of it off) and no scroll box of it showing a
// scroll bar. The focus holders of a tab row's faces, shown in a holder of
// 1 px that no one sees (a "DmyBtnToolBar"), are not looked at.
#pragma once

#include "support/DrawnOver.h"

#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

inline QString RectText(const QRect& r)
{
    return QString("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

inline bool InFocusHolder(const QWidget* w, const QWidget* sheet)
{
    for (const QWidget* p = w; p && p != sheet; p = p->parentWidget())
        if (p->objectName().endsWith("DmyBtnToolBar"))
            return true;
    return false;
}

// What of the page does not lie whole in view, one line each.
inline std::vector<std::string> PageOutOfView(QWidget* sheet)
{
    std::vector<std::string> faults;
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (!w->isVisible() || name.isEmpty() || name.startsWith("qt_") || InFocusHolder(w, sheet))
            continue;
        const QRect shown = ShownPart(w, w->rect(), true);
        if (shown != w->rect())
            faults.push_back(name.toStdString() + " (in " + ControlName(w->parentWidget()).toStdString() + "), " +
                             RectText(QRect(w->mapTo(sheet, QPoint(0, 0)), w->size())).toStdString() +
                             " of the sheet, shows " + RectText(shown).toStdString() + " of it");
    }
    for (QScrollArea* box : sheet->findChildren<QScrollArea*>())
        for (QScrollBar* bar : {box->horizontalScrollBar(), box->verticalScrollBar()})
            if (box->isVisible() && bar->isVisible())
                faults.push_back(box->objectName().toStdString() + " shows a " +
                                 (bar->orientation() == Qt::Horizontal ? "horizontal" : "vertical") + " scroll bar");
    return faults;
}
