// What a screen reader's review of a window reads (Orca's flat review), over
// the accessible tree Qt builds: it reviews the window the focus is in, up to
// the first object above the focus that is a window to it (a frame, a
// dialog), line by line, each object that shows by its text or its name; a
// container that names nothing it passes into. CheckReviewedWindow holds
// that no object below a window is a frame, and that every text the window
// shows is read there.
#pragma once

#include "support/AccessibleCaption.h"
#include "support/WhereFaults.h"

#include "common/Panel.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <string>
#include <utility>
#include <vector>

// What a review reads of the window: each text, and the objects under it that
// a screen reader takes for windows.
struct TReviewRead {
    QString Read;
    std::vector<std::string> Frames;
};

inline void ReviewTree(QAccessibleInterface* i, TReviewRead& review, bool top)
{
    if (!i || i->state().invisible)
        return;
    const QAccessible::Role role = i->role();
    if (!top && (role == QAccessible::Window || role == QAccessible::Border || role == QAccessible::Dialog))
        review.Frames.push_back(i->object() ? i->object()->objectName().toStdString() : "(item)");
    if (QAccessibleTextInterface* text = i->textInterface())
        review.Read += text->text(0, text->characterCount()) + "\n";
    review.Read += i->text(QAccessible::Name) + "\n";
    for (int c = 0; c < i->childCount(); ++c)
        ReviewTree(i->child(c), review, false);
}

// The texts the window shows: labels, the texts panels paint, value boxes.
inline std::vector<std::pair<QWidget*, QString>> ReviewedTexts(QWidget* window)
{
    std::vector<std::pair<QWidget*, QString>> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!OnScreen(w, window))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull())
            text = label->text();
        else if (auto* panel = qobject_cast<TPanel*>(w))
            text = panel->Caption();
        else if (auto* box = qobject_cast<QLineEdit*>(w); box && box->isReadOnly())
            text = box->text();
        text = WithoutMnemonic(text).simplified();
        // A sign drawn as a text (an arrow, a triangle) is read by its
        // meaning, its name.
        static const QRegularExpression words("[\\p{L}\\p{N}]");
        if (text.contains(words) && !text.startsWith('<'))
            texts.emplace_back(w, text);
    }
    return texts;
}

inline void CheckReviewedWindow(QWidget* window, const std::string& where, TWhereFaults& faults, int& texts)
{
    TReviewRead review;
    ReviewTree(QAccessible::queryAccessibleInterface(window), review, true);
    for (const std::string& frame : review.Frames)
        faults[window->objectName().toStdString() + "/" + frame + " is a frame under the window"].insert(where);
    const QString read = review.Read.simplified();
    for (const auto& [w, text] : ReviewedTexts(window)) {
        ++texts;
        if (!read.contains(text))
            faults[window->objectName().toStdString() + "/" + w->objectName().toStdString() + " \"" +
                   text.toStdString() + "\" is not reviewed"]
                .insert(where);
    }
}
