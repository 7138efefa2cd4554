// What a screen reader receives over AT-SPI while a monitor polls (the
// signals the desktop's bridge sends for the events that pass the program's
// filter, support/AtSpiSignals.h): one poll of every monitor and logging
// dialog the launchers offer, the simulated printer's report moving from read
// to read as a working printer's does, tells the bus only what changed on
// screen: one signal for a value shown that changed, none for one that did
// not, none for a control not shown, and no name it had already; the value
// under the focus tells its new text too, which a screen reader speaks (its
// name's change Qt's bridge sends without the name), selected. On the same
// walk, a screen reader's review of each dialog reads every text it shows,
// and meets no frame under it (support/AccessibleReview.h).
#include "app/monitors/EveryOfferedDialog.h"
#include "support/SimMainWindow.h"
#include "support/AccessibleReview.h"
#include "support/AtSpiSignals.h"
#include "support/WhereFaults.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "monitors/MonitorControls.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace AccessibleMonitorEventsTest {

// What a value control shows: a box's or a label's text, a lamp's name.
QString Shown(QWidget* w)
{
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

TEST(AccessibleMonitorEvents, APollTellsTheBusOnlyTheValuesThatChangedOnScreen)
{
    TWhereFaults faults, review;
    int changed = 0, told = 0, heard = 0, texts = 0;
    std::unique_ptr<TAtSpiSignals> bus;
    ForEachOfferedDialog(
        "English",
        [&](TPrinterMonitoringDlg& launcher, const std::string& where) {
            bus.reset();  // the last model's listener first ends
            bus = std::make_unique<TAtSpiSignals>();
            CheckReviewedWindow(&launcher, where, review, texts);
        },
        [&](TPrinterMonitoringDlg& launcher, TLiveMonitorDlg& dlg, const std::string& where) {
            const std::string form = dlg.objectName().toStdString();
            CheckReviewedWindow(&dlg, where, review, texts);
            // The values the dialog shows, and the names of its controls.
            std::map<QWidget*, QString> values, names;
            for (QWidget* w : dlg.findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
                    names[w] = i->text(QAccessible::Name);
                auto* box = qobject_cast<QLineEdit*>(w);
                if ((box && box->isReadOnly()) || (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel*>(w))
                    values[w] = Shown(w);
            }
            // The focus on a reading, which moves with the report, where the
            // dialog has one in a box; else where the dialog put it.
            for (QLineEdit* box : dlg.findChildren<QLineEdit*>())
                if (box->isVisible() && values.count(box) && box->objectName().contains(QRegularExpression(
                                                                 "(Heater|Temp|Tmp)(_C|_F)?_?Edit$|_Ad_Edit$"))) {
                    dlg.activateWindow();
                    box->setFocus(Qt::TabFocusReason);
                    break;
                }
            QWidget* focused = QApplication::focusWidget();
            (void)bus->Take();
            launcher.SysRptGetTimerTimer();
            dlg.Timer1Timer();
            std::map<QObject*, int> sent;
            std::map<QObject*, std::set<std::string>> kinds;
            for (const TAtSpiSignal& s : bus->Take()) {
                auto* source = qobject_cast<QWidget*>(s.Source.data());
                if (!source)
                    continue;
                const std::string control = source->window()->objectName().toStdString() + "/" +
                                            source->objectName().toStdString() + " " + s.Name;
                ++sent[source];
                kinds[source].insert(s.Name);
                if (!source->isVisible())
                    faults[control + " sent though not shown"].insert(where + ", " + form);
                if (s.Name == "property-change:accessible-name" && names.count(source) &&
                    QAccessible::queryAccessibleInterface(source)->text(QAccessible::Name) == names[source])
                    faults[control + " renamed to its name"].insert(where + ", " + form);
            }
            for (const auto& [source, count] : sent)
                if (count > 1 && !(source == focused && count == 2 &&
                                   kinds[source] == std::set<std::string>{"property-change:accessible-name",
                                                                          "text-changed:insert"}))
                    faults[source->objectName().toStdString() + " sends " + std::to_string(count) + " signals"].insert(
                        where + ", " + form);
            for (const auto& [w, before] : values) {
                const bool moved = Shown(w) != before;
                changed += moved;
                told += moved && sent.count(w);
                if (moved && !sent.count(w))
                    faults[form + "/" + w->objectName().toStdString() + " changed untold"].insert(where);
                if (moved && w == focused) {
                    ++heard;
                    if (!kinds[w].count("text-changed:insert"))
                        faults[form + "/" + w->objectName().toStdString() + " changed under the focus unheard"].insert(
                            where);
                    else if (auto* box = qobject_cast<QLineEdit*>(w); box && box->selectedText() != box->text())
                        faults[form + "/" + w->objectName().toStdString() + " changed unselected"].insert(where);
                }
                if (!moved && sent.count(w) && w->window() == &dlg)
                    faults[form + "/" + w->objectName().toStdString() + " told unchanged"].insert(where);
            }
        },
        true);
    bus.reset();
    EXPECT_GT(changed, 100);
    EXPECT_EQ(told, changed);
    EXPECT_GT(heard, 10);
    ReportWhereFaults(faults);
    EXPECT_GT(texts, 1000);
    ReportWhereFaults(review);
}

// A lamp and a value label are read-only texts, which a screen reader reads
// by their names; under the focus a new state or value is told as its new
// text, selected, which a screen reader speaks (it passes a label's new name
// by, and Qt's bridge tells a new name without the name). The header's
// processing text is a notification, told shown anew with each new text
// (once the burst of events the start of a work sends has gone by), which a
// screen reader announces wherever the focus is.
TEST(AccessibleMonitorEvents, ALampAValueLabelAndTheProcessingTextAreToldAsAScreenReaderSpeaksThem)
{
    TSimMainWindow window("KX-7515K", "English");
    TMainForm& form = *window.form;
    QDialog dlg;
    auto* caption = new QLabel("Warmed up:", &dlg);
    auto* lamp = new TPanel("Lamp", &dlg);
    lamp->setGeometry(0, 20, 30, 15);
    MonitorLamp(lamp, {caption}, kFlagLampWords);
    auto* value = new QLabel(&dlg);
    value->setGeometry(0, 40, 40, 20);
    TAccessibleControl::SetValueCaptions(value, {caption});
    ShowValueText(value, "33");
    TAtSpiSignals bus;
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(WaitProcessingEvents([&] { return dlg.isActiveWindow(); }));
    for (QWidget* w : {static_cast<QWidget*>(lamp), static_cast<QWidget*>(value)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        EXPECT_EQ(i->role(), QAccessible::EditableText);
        EXPECT_TRUE(i->state().readOnly);
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
        (void)bus.Take();
        if (w == lamp)
            lamp->SetColour(QColor(0x00, 0xFF, 0x00));
        else
            ShowValueText(value, "34");
        const std::string heard = w == lamp ? "Warmed up, on" : "Warmed up, 34";
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), heard);
        std::vector<std::string> told;
        for (const TAtSpiSignal& s : bus.Take())
            if (s.Object == w)
                told.push_back(s.Name);
        EXPECT_EQ(told, (std::vector<std::string>{"property-change:accessible-name", "text-changed:insert"}));
        QAccessibleTextInterface* text = i->textInterface();
        ASSERT_NE(text, nullptr);
        const QString now = text->text(0, text->characterCount());
        EXPECT_EQ(now.toStdString(), w == lamp ? "on" : "34");
        int start = -1, end = -1;
        ASSERT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(text->text(start, end), now);
    }
    // The processing text, while the work shows it.
    auto* process = form.findChild<QLabel*>("ProcessLabel");
    ASSERT_NE(process, nullptr);
    for (QWidget* w = process; w && w != &form; w = w->parentWidget())
        w->setVisible(true);
    ASSERT_TRUE(process->isVisible());
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(process);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    (void)bus.Take();
    process->setText("Monitoring the printer");
    std::vector<std::pair<std::string, int>> told;
    EXPECT_TRUE(WaitProcessingEvents([&] {
        for (const TAtSpiSignal& s : bus.Take())
            if (s.Object == process)
                told.emplace_back(s.Name, s.Detail1);
        return told.size() >= 2;
    }));
    EXPECT_EQ(told, (std::vector<std::pair<std::string, int>>{{"property-change:accessible-name", 0}, {"showing", 1}}));
    EXPECT_EQ(notice->text(QAccessible::Name).toStdString(), "Monitoring the printer");
}

// A name told again as it stands is not told again: a lamp that takes another
// colour of the same meaning (two colours its words do not name, both
// heard as none) is heard as before, and tells its next state.
TEST(AccessibleMonitorEvents, ALampRenamedToTheNameItHadTellsNothing)
{
    TSimMainWindow window("KX-7515K", "English");
    QDialog dlg;
    auto* caption = new QLabel("Warmed up:", &dlg);
    auto* lamp = new TPanel("Lamp", &dlg);
    lamp->setGeometry(0, 20, 30, 15);
    MonitorLamp(lamp, {caption}, kFlagLampWords);
    TAtSpiSignals bus;
    dlg.show();
    ASSERT_TRUE(WaitProcessingEvents([&] { return lamp->isVisible(); }));
    auto names = [&] {
        int told = 0;
        for (const TAtSpiSignal& s : bus.Take())
            told += s.Object == lamp && s.Name == "property-change:accessible-name";
        return told;
    };
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(lamp);
    lamp->SetColour(QColor(0x80, 0x80, 0x80));
    const QString none = i->text(QAccessible::Name);
    EXPECT_EQ(names(), 1);
    lamp->SetColour(QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(i->text(QAccessible::Name), none);
    EXPECT_EQ(names(), 0);
    lamp->SetColour(QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "Warmed up, on");
    EXPECT_EQ(names(), 1);
}

// A Tab from one value box to the next is told by the focus alone, which
// tells the box arrived at with its whole value selected: the box left
// clearing its selection and the one arrived at selecting its value tell no
// selection of their own (a screen reader presented the whole window again
// for each, fell behind a user tabbing four times a second and left the keys
// unanswered). A selection the user makes within a box is told.
TEST(AccessibleMonitorEvents, ATabToTheNextValueIsToldByTheFocusAlone)
{
    TSimMainWindow window("KX-7515K", "English");
    QDialog dlg;
    auto* caption = new QLabel("Head temp. [C]", &dlg);
    std::vector<QLineEdit*> boxes;
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(&dlg);
        box->setObjectName(QString("Value%1").arg(i + 1));
        box->setGeometry(0, 20 + 25 * i, 60, 20);
        box->setReadOnly(true);
        TAccessibleControl::SetValueCaptions(box, {caption});
        SetValueText(box, QString::number(35 + i));
        boxes.push_back(box);
    }
    TAtSpiSignals bus;
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(WaitProcessingEvents([&] { return dlg.isActiveWindow(); }));
    boxes[0]->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(boxes[0]->hasFocus());
    for (size_t i = 1; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i]->objectName().toStdString());
        (void)bus.Take();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(boxes[i]->hasFocus());
        std::vector<std::string> told;
        for (const TAtSpiSignal& s : bus.Take())
            if (std::find(boxes.begin(), boxes.end(), s.Object.data()) != boxes.end())
                told.push_back(s.Object->objectName().toStdString() + " " + s.Name);
        EXPECT_EQ(told, std::vector<std::string>{boxes[i]->objectName().toStdString() + " focused"});
        EXPECT_EQ(boxes[i]->selectedText(), boxes[i]->text());
    }
    (void)bus.Take();
    QTest::keyClick(boxes.back(), Qt::Key_Left, Qt::ShiftModifier);
    std::vector<std::string> told;
    for (const TAtSpiSignal& s : bus.Take())
        if (s.Object == boxes.back())
            told.push_back(s.Name);
    EXPECT_NE(std::find(told.begin(), told.end(), "text-selection-changed"), told.end());
}

}  // namespace AccessibleMonitorEventsTest
