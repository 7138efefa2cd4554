// What a screen reader reads for a control, through the accessible tree Qt
// builds, held against what the user sees for it: a name that is not empty,
// that is a caption the control's window shows (a label's text, a button's or
// check box's text, a group box's or a tab's caption, a chart's title) or the
// control's own hint, or for a control that shows no caption a text of those
// the program keeps for screen readers (the messages whose key holds _ACC_),
// and a role other than static text for a control Tab stops at. A combo box
// is read by the label its relations name, or one without a label by the
// caption that names it, and its current item as its value.
#pragma once

#include "support/ShownCaption.h"

#include "lang/MessageKeyTable.h"
#include "lang/MessageText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QAccessible>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
        else if (const auto* view = qobject_cast<const QGraphicsView*>(w); view && view->scene())
            for (const QGraphicsItem* item : view->scene()->items()) {
                if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
                    add(text->toPlainText());
                else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
                         simple && simple->isVisible())
                    add(simple->text());
            }
    }
    add(window->windowTitle());
    return shown;
}

// The texts the program keeps for what a screen reader reads of a control
// that shows no caption, in the language loaded, as heard.
inline std::set<QString> AccessibleNameTexts()
{
    std::set<QString> texts;
    for (size_t n = 0; n < message_key_count; ++n)
        if (std::string(message_key_record[n].Key).find("_ACC_") != std::string::npos)
            texts.insert(HeardCaption(QString::fromStdString(GetMessageText(message_key_record[n].ID))));
    return texts;
}

// The English texts of the message table that the language reads otherwise
// or leaves empty (an empty cell falls back to English): heard in that
// language's window, each is a text missing in it. Empty for English.
inline std::set<QString> EnglishOnlyTexts(const std::string& language)
{
    const std::vector<std::string> languages = {"English", "Japanese", "Korean", "Chinese"};
    size_t column = 0;
    for (size_t i = 1; i < languages.size(); ++i)
        if (languages[i] == language)
            column = i + 1;
    std::set<QString> texts;
    if (column == 0)
        return texts;
    std::ifstream table(std::string(WYK_SOURCE_DIR) + "/resources/lang/messages.tsv");
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() < 2 || HeardCaption(QString::fromStdString(cells[1])).isEmpty())
            continue;
        if (cells.size() <= column || cells[column].empty() || cells[column] != cells[1])
            texts.insert(HeardCaption(QString::fromStdString(cells[1])));
    }
    // A text the language writes the same way in another message is its own.
    table.clear();
    table.seekg(0);
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
        if (line.empty() || line[0] == '#' || cells.size() <= column)
            continue;
        texts.erase(HeardCaption(QString::fromStdString(cells[column])));
    }
    return texts;
}

// The part of a name read as captions (", " between them) that is a text
// missing in the language (EnglishOnlyTexts) and that the window does not
// show (a form's own caption, the same in every language, is read as shown);
// empty when none is.
inline QString EnglishOnlyPart(const QString& name, const std::set<QString>& englishOnly,
                               const std::set<QString>& shown)
{
    for (const QString& part : name.split(", "))
        if (englishOnly.count(HeardCaption(part)) && !shown.count(HeardCaption(part)))
            return part;
    return {};
}

// Whether the control shows in its window: not hidden, and not wholly
// beyond the window's edges.
inline bool OnScreen(const QWidget* w, const QWidget* window)
{
    return w->isVisibleTo(window) && w->window() == window &&
           QRect(w->mapTo(window, QPoint()), w->size()).intersects(window->rect());
}

// The controls of a window that Tab stops at, and those it will stop at once
// they are enabled: what a screen reader lists as focusable.
inline std::vector<QWidget*> ScreenReaderStops(QWidget* window)
{
    std::vector<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && OnScreen(w, window))
            stops.push_back(w);
    return stops;
}

// What is wrong with what a screen reader reads for a stop of the keyboard;
// empty when nothing is. shown: ShownCaptions of its window.
inline std::string AccessibleCaptionFault(QWidget* stop, const std::set<QString>& shown)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(stop);
    if (!i)
        return "no accessible interface";
    if (i->state().invisible)
        return {};  // not on screen: a screen reader passes it by
    if (i->role() == QAccessible::ComboBox) {
        for (const auto& [label, relation] : i->relations(QAccessible::Label))
            if (shown.count(HeardCaption(label->text(QAccessible::Name))))
                return {};
        // One without a label is named by its caption, its item being its
        // value.
        const QString named = HeardCaption(i->text(QAccessible::Name));
        if (i->relations(QAccessible::Label).isEmpty() && named != i->text(QAccessible::Value) &&
            (shown.count(named) || AccessibleNameTexts().count(named)))
            return {};
        // One typed in is read by its text: its caption is its description.
        const QString described = HeardCaption(i->text(QAccessible::Description));
        const auto* combo = qobject_cast<const QComboBox*>(stop);
        if (i->relations(QAccessible::Label).isEmpty() && combo && combo->isEditable() &&
            (shown.count(described) || AccessibleNameTexts().count(described)))
            return {};
        return "a combo box that no caption labels";
    }
    const QString name = HeardCaption(i->text(QAccessible::Name));
    if (name.isEmpty())
        return "no name";
    if (i->role() == QAccessible::StaticText)
        return "\"" + name.toStdString() + "\" read as static text";
    // A name of several captions (a value's row and column) reads each; a
    // part a caption names can add its own name written for listeners.
    bool eachShown = true;
    for (const QString& part : name.split(", "))
        eachShown = eachShown && (shown.count(HeardCaption(part)) || AccessibleNameTexts().count(HeardCaption(part)));
    if (!eachShown && !shown.count(name) && name != HeardCaption(stop->toolTip()) && !AccessibleNameTexts().count(name))
        return "named \"" + name.toStdString() + "\", which the window does not show";
    return {};
}
