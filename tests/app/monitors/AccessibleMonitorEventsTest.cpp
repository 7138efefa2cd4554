// What a screen reader receives over AT-SPI while a monitor polls (the
// signals the desktop's bridge sends for the events that pass the program's
// filter, support/AtSpiSignals.h): one poll of every monitor and logging
// dialog the launchers offer, the simulated printer's report moving from read
// to read as a working printer's does, tells the bus only what changed on
// screen: one signal for a value shown that changed, none for one that did
// not, none for a control not shown, and no name it had already.
#include "app/monitors/EveryOfferedDialog.h"
#include "support/AtSpiSignals.h"
#include "support/WhereFaults.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>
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
    TWhereFaults faults;
    int changed = 0, told = 0;
    std::unique_ptr<TAtSpiSignals> bus;
    ForEachOfferedDialog(
        "English",
        [&](TPrinterMonitoringDlg&, const std::string&) {
            bus.reset();  // the last model's listener first ends
            bus = std::make_unique<TAtSpiSignals>();
        },
        [&](TPrinterMonitoringDlg& launcher, TLiveMonitorDlg& dlg, const std::string& where) {
            const std::string form = dlg.objectName().toStdString();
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
            (void)bus->Take();
            launcher.SysRptGetTimerTimer();
            dlg.Timer1Timer();
            std::map<QObject*, int> sent;
            for (const TAtSpiSignal& s : bus->Take()) {
                auto* source = qobject_cast<QWidget*>(s.Source.data());
                if (!source)
                    continue;
                const std::string control = source->window()->objectName().toStdString() + "/" +
                                            source->objectName().toStdString() + " " + s.Name;
                ++sent[source];
                if (!source->isVisible())
                    faults[control + " sent though not shown"].insert(where + ", " + form);
                if (s.Name == "property-change:accessible-name" && names.count(source) &&
                    QAccessible::queryAccessibleInterface(source)->text(QAccessible::Name) == names[source])
                    faults[control + " renamed to its name"].insert(where + ", " + form);
            }
            for (const auto& [source, count] : sent)
                if (count > 1)
                    faults[source->objectName().toStdString() + " sends " + std::to_string(count) + " signals"].insert(
                        where + ", " + form);
            for (const auto& [w, before] : values) {
                const bool moved = Shown(w) != before;
                changed += moved;
                told += moved && sent.count(w);
                if (moved && !sent.count(w))
                    faults[form + "/" + w->objectName().toStdString() + " changed untold"].insert(where);
                if (!moved && sent.count(w) && w->window() == &dlg)
                    faults[form + "/" + w->objectName().toStdString() + " told unchanged"].insert(where);
            }
        },
        true);
    bus.reset();
    EXPECT_GT(changed, 100);
    EXPECT_EQ(told, changed);
    ReportWhereFaults(faults);
}

}  // namespace AccessibleMonitorEventsTest
