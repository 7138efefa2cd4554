// The captions a screen reader's listener should hear a control named by, as
// the window shows them around it: the caption of its row (the nearest one on
// its left, in its row), then the captions of its column above it (the
// nearest band of captions over it, read top down), then a caption that
// follows it in its row (a unit after a value), in reading order; where it
// stands in a group box, the box's title comes first when its row has no
// caption of its own, or when the rest would be heard alike for two controls
// of the window. Held against what the accessible tree Qt builds reads for
// the control: its name without the value it shows (a value label's, a
// lamp's, a value box's while a screen reader runs), or a combo box's label.
#pragma once

#include "support/AccessibleCaption.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <vector>

// A control of the window where it stands, and its kind as it shows (a
// label, a box, or its class).
struct TScreenControl {
    const QWidget* Widget = nullptr;
    QRect At;
    const char* Kind = "";
};

inline const char* KindOf(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
        return "QLabel";
    if (qobject_cast<const QLineEdit*>(w))
        return "QLineEdit";
    return w->metaObject()->className();
}

struct TScreenCaption {
    const QWidget* Widget = nullptr;
    QRect At;       // in the window
    QString Heard;  // empty for a caption that shows no text
};

// A control whose name its captions give, with what it reads and what the
// screen shows around it.
struct TScreenNamed {
    QWidget* Control = nullptr;
    QRect At;
    QStringList Read;      // the captions it is read with, one after the other
    QStringList Expected;  // those the screen shows for it, in reading order
    bool Blank = false;    // its row shows a caption without text
};

// The rectangle a widget covers in its window.
inline QRect WindowRect(const QWidget* w, const QWidget* window)
{
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

// Whether the accessible tree reads w as a value (a value label's or lamp's
// read-only text), not as a caption.
inline bool ReadAsValue(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i && i->role() == QAccessible::EditableText;
}

// What a control is read with, as captions: its name without the value it
// reads after them; for a combo box, its label's name, or its caption where
// no label names it (its item is its value).
inline QStringList ReadCaptions(QWidget* control)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control);
    if (!i)
        return {};
    QString name;
    if (i->role() == QAccessible::ComboBox) {
        // One typed in is read by its text, its caption being its
        // description.
        const auto labels = i->relations(QAccessible::Label);
        auto* combo = qobject_cast<QComboBox*>(control);
        name = labels.isEmpty() ? i->text(QAccessible::Name) : labels.first().first->text(QAccessible::Name);
        if (labels.isEmpty() && combo && combo->isEditable())
            name = i->text(QAccessible::Description);
        else if (labels.isEmpty() && name == i->text(QAccessible::Value))
            return {};
    } else {
        name = i->text(QAccessible::Name);
        QString value;
        if (QAccessibleTextInterface* text = i->textInterface())
            value = text->text(0, text->characterCount());
        if (!value.isEmpty() && name.endsWith(", " + value))
            name.chop(int(value.size()) + 2);
        else if (!value.isEmpty() && name == value && !qobject_cast<QLineEdit*>(control))
            name.clear();
    }
    QStringList parts;
    for (const QString& part : name.split(", "))
        if (!HeardCaption(part).isEmpty())
            parts << HeardCaption(part);
    return parts;
}

// The captions the window shows: its labels that show a text (a value's
// read as one, a tab's face, and punctuation or an arrow alone left out:
// "～" between two boxes is a caption), and the texts
// of its radio buttons and check boxes, as heard. A label that shows no
// text (a row's title where the model gives none) is kept without one.
inline std::vector<TScreenCaption> ScreenCaptions(QWidget* window)
{
    static const QRegularExpression mark("^[\\s.:,;\\x{FF1A}\\x{3001}\\x{3002}\\x{30FB}\\x{2190}-\\x{21FF}\\x{25A0}-\\x{25FF}]*$");
    std::vector<TScreenCaption> captions;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!OnScreen(w, window) || !(label || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)))
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (!i || i->state().invisible || ReadAsValue(w) ||
            (label && ((label->textInteractionFlags() & Qt::TextSelectableByMouse) || !label->pixmap().isNull())))
            continue;
        const QString text = label ? label->text() : button->text();
        const QString heard = HeardCaption(text);
        if (mark.match(heard).hasMatch() && !(label && text.isEmpty()))
            continue;
        captions.push_back({w, WindowRect(w, window), heard});
    }
    return captions;
}

// Whether a control shows its caption itself (a radio button, a check box).
inline bool Captioned(const QWidget* w) { return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w); }

// The innermost group box that holds the control, or none.
inline const QGroupBox* GroupBoxOf(const QWidget* control, const QWidget* window)
{
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            return box;
    return nullptr;
}

// The innermost box the control stands in, that the screen draws round it: a
// group box, or a frame drawn round a part of the window; else the window.
inline const QWidget* RoomOf(const QWidget* control, const QWidget* window)
{
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QGroupBox*>(w))
            return w;
        const auto* frame = qobject_cast<const QFrame*>(w);
        if (frame && (QString(w->metaObject()->className()) == "QFrame" || qobject_cast<const TPanel*>(w)) &&
            (frame->frameShape() == QFrame::Box || frame->frameShape() == QFrame::Panel ||
             frame->frameShape() == QFrame::StyledPanel || frame->frameShape() == QFrame::WinPanel))
            return w;
    }
    return window;
}

// Whether two spans of one axis overlap by more than a few pixels.
inline bool Overlap(int a0, int a1, int b0, int b1) { return std::min(a1, b1) - std::max(a0, b0) > 2; }

// Whether a caption is a unit ("[C]", "[min]"): one names the value before
// it in its row, never the one after it.
inline bool IsUnit(const TScreenCaption& c) { return c.Heard.startsWith('[') && c.Heard.endsWith(']'); }

// Whether a and b stand in one row: they overlap up and down, and the middle
// of one lies within the other's height.
inline bool SameRow(const QRect& a, const QRect& b)
{
    return Overlap(a.top(), a.bottom(), b.top(), b.bottom()) &&
           ((a.center().y() >= b.top() && a.center().y() <= b.bottom()) ||
            (b.center().y() >= a.top() && b.center().y() <= a.bottom()));
}

// What the screen shows around a control: its row's caption (where it
// shows none, Blank), its column's band of captions, its unit.
struct TScreenPlace {
    QStringList Captions;
    bool Blank = false;          // the row's caption shows no text
    bool Row = false;            // a caption names its row
    const QGroupBox* Box = nullptr;
};

// The captions the screen shows for the control at its place, among the
// window's captions; others: the window's other controls (those of its
// column let the column's captions over them reach the control; any other
// ends them).
inline TScreenPlace ScreenPlace(const QRect& at, const QWidget* control, QWidget* window,
                                const std::vector<TScreenCaption>& captions,
                                const std::vector<TScreenControl>& others)
{
    TScreenPlace place;
    place.Box = GroupBoxOf(control, window);
    const QRect room = WindowRect(RoomOf(control, window), window);
    const int middle = at.center().x();
    const char* kind = KindOf(control);
    std::vector<const TScreenCaption*> left, above;
    const TScreenCaption* blank = nullptr;
    const TScreenCaption* after = nullptr;
    for (const TScreenCaption& c : captions) {
        if (c.Widget == control || !room.contains(c.At.center()))
            continue;
        if (SameRow(c.At, at) && c.At.center().x() < at.left()) {
            if (c.Heard.isEmpty()) {
                if (!blank || c.At.right() > blank->At.right())
                    blank = &c;
            } else if (!IsUnit(c)) {
                left.push_back(&c);
            }
        } else if (SameRow(c.At, at) && c.At.center().x() > at.right()) {
            if (!c.Heard.isEmpty() && (!after || c.At.left() < after->At.left()))
                after = &c;
        } else if (!c.Heard.isEmpty() && c.At.bottom() <= at.top() + 2) {
            above.push_back(&c);
        }
    }
    auto add = [&](const TScreenCaption* c) { place.Captions << c->Heard; };
    // Whether a control that shows no caption of its own stands in c's row
    // after it, in the room, before end (another caption of the line).
    auto controlAfter = [&](const TScreenCaption* c, int end) {
        for (const TScreenControl& o : others)
            if (!Captioned(o.Widget) && room.contains(o.At.center()) && SameRow(o.At, c->At) &&
                o.At.center().x() > c->At.right() - 2 && o.At.left() < end)
                return true;
        return false;
    };
    // The row's caption: the nearest on its left; the row's title before it
    // where the row starts with two captions ("Airknife", "1:") on one panel.
    std::sort(left.begin(), left.end(),
              [](const TScreenCaption* a, const TScreenCaption* b) { return a->At.left() < b->At.left(); });
    const TScreenCaption* nearest = left.empty() ? nullptr : left.back();
    if (nearest) {
        const TScreenCaption* title = left.front();
        if (title != nearest && !controlAfter(title, left[1]->At.left() + 2) &&
            title->Widget->parentWidget() == nearest->Widget->parentWidget())
            add(title);
        add(nearest);
        place.Row = true;
    } else if (blank) {
        place.Blank = true;
    }
    // The column's band: the captions over it, line by line up to a control
    // above them; on each line the one over its middle, else those over a
    // part of it, left to right. A line of one caption is the caption of a
    // control without a row's caption under it (a form's caption above its
    // box), and ends the band; any other line is a line of column headings,
    // of two captions or more, none naming a row of its own (a control
    // after it) nor as wide as half the room (a page's heading).
    std::sort(above.begin(), above.end(), [](const TScreenCaption* a, const TScreenCaption* b) {
        return a->At.bottom() != b->At.bottom() ? a->At.bottom() > b->At.bottom() : a->At.left() < b->At.left();
    });
    std::vector<std::vector<const TScreenCaption*>> lines;
    for (const TScreenCaption* c : above) {
        if (!lines.empty() && SameRow(c->At, lines.back().front()->At))
            lines.back().push_back(c);
        else
            lines.push_back({c});
    }
    auto overMiddle = [&](const TScreenCaption* c) { return c->At.left() <= middle && c->At.right() >= middle; };
    // Whether the captions of a line head the control from above bottom:
    // no other control stands under them (its middle within one of them, or
    // under the control's middle) between them and bottom, but, between
    // them and the control itself, the cells of its column: each alike with
    // the one below it (of one kind, or one width) and under the same
    // caption (or its middle the control's).
    auto heads = [&](const std::vector<const TScreenCaption*>& line, int bottom, bool first) {
        std::vector<const TScreenControl*> cells;
        for (const TScreenControl& o : others) {
            const QRect& v = o.At;
            if (v.top() < line.front()->At.bottom() - 2 || v.bottom() > bottom + 2)
                continue;
            bool below = v.left() <= middle && v.right() >= middle;
            bool column = std::abs(v.center().x() - middle) <= 3;
            for (const TScreenCaption* c : line) {
                const bool inside = v.center().x() > c->At.left() + 2 && v.center().x() < c->At.right() - 2;
                below = below || inside;
                column = column || (inside && overMiddle(c));
            }
            if (below && !(first && column))
                return false;
            if (below)
                cells.push_back(&o);
        }
        std::sort(cells.begin(), cells.end(),
                  [](const TScreenControl* a, const TScreenControl* b) { return a->At.top() > b->At.top(); });
        // They stand right over it, or over the top of its column (a cell or
        // two of it empty).
        int top = bottom;
        for (const TScreenControl& o : others)
            if (o.At.top() >= line.front()->At.bottom() - 2 && o.At.bottom() <= bottom + 2 &&
                Overlap(o.At.left(), o.At.right(), at.left(), at.right()))
                top = std::min(top, o.At.top());
        if (top - line.front()->At.bottom() > 3 * std::max(line.front()->At.height(), at.height()))
            return false;
        TScreenControl below{nullptr, at, kind};
        for (const TScreenControl* cell : cells) {
            if (std::string(cell->Kind) != below.Kind && std::abs(cell->At.width() - below.At.width()) > 3)
                return false;
            below = *cell;
        }
        return true;
    };
    std::vector<std::vector<const TScreenCaption*>> band;
    for (const auto& line : lines) {
        std::vector<const TScreenCaption*> over;
        for (const TScreenCaption* c : line)
            if (overMiddle(c))
                over = {c};
        if (over.empty())
            for (const TScreenCaption* c : line)
                if (Overlap(c->At.left(), c->At.right(), at.left(), at.right()))
                    over.push_back(c);
        if (over.empty())
            continue;  // a line over other columns only
        bool headings = line.size() > 1;
        for (size_t k = 0; k < line.size(); ++k)
            headings = headings && !Captioned(line[k]->Widget) && line[k]->At.width() < room.width() / 2 &&
                       !controlAfter(line[k], k + 1 < line.size() ? line[k + 1]->At.left() : INT_MAX);
        const bool caption = line.size() == 1 && band.empty() && !place.Row && !controlAfter(line[0], INT_MAX);
        // The captions of a table's columns head the rows whose captions
        // stand left of them: a row whose caption stands under a column's
        // caption (one over controls) that is not over the control too is
        // none of the table's.
        if (band.empty() && nearest)
            for (const TScreenCaption* c : line) {
                if (!Overlap(c->At.left(), c->At.right(), nearest->At.left(), nearest->At.right()) || overMiddle(c))
                    continue;
                for (const TScreenControl& o : others)
                    if (o.At.center().x() > c->At.left() && o.At.center().x() < c->At.right() &&
                        o.At.top() >= c->At.bottom() - 2 && o.At.bottom() <= at.top() + 2)
                        headings = false;
            }
        if (!(headings || caption) ||
            !heads(over, band.empty() ? at.top() : band.back().front()->At.top(), band.empty()))
            break;
        band.push_back(over);
        if (caption)
            break;
    }
    std::reverse(band.begin(), band.end());
    for (const auto& line : band)
        for (const TScreenCaption* c : line)
            add(c);
    // A caption after it is its unit, where no other control stands between.
    if (after && IsUnit(*after)) {
        bool between = false;
        for (const TScreenControl& o : others)
            between = between || (SameRow(o.At, at) && o.At.left() >= at.right() - 2 &&
                                  o.At.right() <= after->At.left() + 2);
        if (!between)
            add(after);
    }
    return place;
}

// The controls of the window named by their captions, with what they read
// and what the screen shows for them: where its row shows no caption, a
// group box's title first; and so where two controls would be heard alike
// (their group boxes' titles first).
inline std::vector<TScreenNamed> ScreenNamedControls(QWidget* window, const std::vector<QWidget*>& controls)
{
    const std::vector<TScreenCaption> captions = ScreenCaptions(window);
    std::vector<TScreenControl> others;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (OnScreen(w, window) && !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) && !w->focusProxy() &&
            (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractScrollArea*>(w)))
            others.push_back({w, WindowRect(w, window), KindOf(w)});
    for (QWidget* c : controls)
        if (c->focusPolicy() == Qt::NoFocus || qobject_cast<QLabel*>(c))
            others.push_back({c, WindowRect(c, window), KindOf(c)});
    std::vector<TScreenNamed> named;
    std::vector<TScreenPlace> places;
    std::map<QStringList, int> alike;
    for (QWidget* c : controls) {
        TScreenNamed n;
        n.Control = c;
        n.At = WindowRect(c, window);
        n.Read = ReadCaptions(c);
        std::vector<TScreenControl> rest;
        for (const TScreenControl& o : others)
            if (o.Widget != c && !o.Widget->isAncestorOf(c) && !c->isAncestorOf(o.Widget))
                rest.push_back(o);
        places.push_back(ScreenPlace(n.At, c, window, captions, rest));
        ++alike[places.back().Captions];
        named.push_back(n);
    }
    // A box whose title tells two of its values apart from others is read
    // with each of them.
    std::set<const QGroupBox*> told;
    for (const TScreenPlace& p : places)
        if (p.Box && alike[p.Captions] > 1)
            told.insert(p.Box);
    for (size_t k = 0; k < named.size(); ++k) {
        TScreenPlace& p = places[k];
        if (p.Box && !HeardCaption(p.Box->title()).isEmpty() && ((!p.Row && !p.Blank) || told.count(p.Box)))
            p.Captions.prepend(HeardCaption(p.Box->title()));
        named[k].Expected = p.Captions;
        named[k].Blank = p.Blank;
    }
    return named;
}

// What is wrong with what a control is read with, against what the screen
// shows for it; empty when nothing is. listeners: the texts the program keeps
// for what the screen shows no caption for (AccessibleNameTexts).
inline std::string ScreenOrderFault(const TScreenNamed& n, const std::set<QString>& listeners)
{
    QStringList read = n.Read;
    // A name written for listeners alone names a control whose captions do
    // not tell it (a compare page's two sets).
    if (read.size() == 1 && listeners.count(read.front()))
        return {};
    // A row that shows no caption may be heard by a text kept for listeners,
    // and a part of a value its captions name (a serial number's header) by
    // its own name after them.
    if (n.Blank && !read.isEmpty() && listeners.count(read.front()) && read.size() > n.Expected.size())
        read.removeFirst();
    if (read.size() == n.Expected.size() + 1 && listeners.count(read.back()))
        read.removeLast();
    if (read == n.Expected)
        return {};
    return "is read \"" + n.Read.join(", ").toStdString() + "\" where the screen shows \"" +
           n.Expected.join(", ").toStdString() + "\"";
}

// The controls of a window that one line names by captions, as a screen
// reader reads them: boxes, combo boxes, spin boxes, and the value labels and
// lamps read as texts.
inline std::vector<QWidget*> CaptionNamedControls(QWidget* window)
{
    std::vector<QWidget*> named;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!OnScreen(w, window) || qobject_cast<QComboBox*>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;  // a box's own edit box
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (!i || i->state().invisible)
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            (i->role() == QAccessible::EditableText && TAccessibleControl::Registered(w)))
            named.push_back(w);
    }
    return named;
}

// The faults ScreenOrderFault finds in the window as it shows now, each
// with the control's name; checked counts the controls held.
inline std::vector<std::pair<std::string, std::string>> ScreenOrderFaults(QWidget* window, int& checked)
{
    const std::set<QString> listeners = AccessibleNameTexts();
    std::vector<std::pair<std::string, std::string>> faults;
    for (const TScreenNamed& n : ScreenNamedControls(window, CaptionNamedControls(window))) {
        ++checked;
        if (const std::string fault = ScreenOrderFault(n, listeners); !fault.empty())
            faults.push_back({window->objectName().toStdString() + "/" + n.Control->objectName().toStdString(), fault});
    }
    return faults;
}
