// What a screen reader reads for a control, through the accessible tree Qt
// builds, held against what the user sees for it: a name that is not empty,
// that is a caption the control's window shows (a label's text, a button's or
// check box's text, a group box's or a tab's caption) or the control's own
// hint, and a role other than static text for a control Tab stops at.
#pragma once

#include "support/ShownCaption.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

#include <set>
#include <string>

// A caption as a screen reader's listener hears it: without the blanks round
// it, the access-key marks and a colon that ends it.
inline QString HeardCaption(QString text)
{
    text = WithoutMnemonic(text).trimmed();
    while (text.endsWith(':') || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    return text.trimmed();
}

// Every caption the window shows now, as heard.
inline std::set<QString> ShownCaptions(const QWidget* window)
{
    std::set<QString> shown;
    auto add = [&shown](const QString& text) {
        if (!HeardCaption(text).isEmpty())
            shown.insert(HeardCaption(text));
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(button->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            add(box->title());
        else if (const auto* bar = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i)
                add(bar->tabText(i));
    }
    add(window->windowTitle());
    return shown;
}

// What is wrong with what a screen reader reads for a stop of the keyboard;
// empty when nothing is. shown: ShownCaptions of its window.
inline std::string AccessibleCaptionFault(QWidget* stop, const std::set<QString>& shown)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(stop);
    if (!i)
        return "no accessible interface";
    const QString name = HeardCaption(i->text(QAccessible::Name));
    if (name.isEmpty())
        return "no name";
    if (i->role() == QAccessible::StaticText)
        return "\"" + name.toStdString() + "\" read as static text";
    if (!shown.count(name) && name != HeardCaption(stop->toolTip()))
        return "named \"" + name.toStdString() + "\", which the window does not show";
    return {};
}
