// What a screen reader reads of the monitoring launcher and of every monitor
// and logging dialog it offers, through the accessible tree Qt builds, in
// each language, the launcher polling the simulated printer of the model's
// sample: the launcher's picture buttons are named by the caption beside
// each; every value box of a dialog showing the report is named by the
// captions the dialog shows for it (its row's, its column's headings and
// unit, its group box's title), one after the other, and keeps its value as
// its accessible value; every value label, and every label that shows a
// state the same way, is read as its captions and then its value, following
// a new value (the smart-chip monitor's in its analysis mode too); the origin
// guide's arrow is read as the side it points to; and every chart is named by
// a caption the dialog shows. Every value, box, combo box and lamp is read
// with the captions in the order the screen shows them around it
// (support/ScreenOrderCaptions.h). In English some values are held to the
// very captions they are read with.
#include "app/monitors/EveryOfferedDialog.h"
#include "app/monitors/LauncherSimFixture.h"
#include "support/AccessibleCaption.h"
#include "support/ScreenOrderCaptions.h"
#include "support/ScreenReaderOn.h"
#include "support/WhereFaults.h"

#include "common/Panel.h"
#include "lang/MessageText.h"
#include "monitors/InkSysMonitorDlg.h"
#include "monitors/LiveMonitorDlg.h"
#include "monitors/MonitorControls.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace AccessibleMonitorValuesTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

// Each dialog the launchers offer, with the labels (by their names) that show
// a state as its value labels show a value, read with their captions the same
// way.
const std::map<std::string, const char*> kDialogs = {
    {"PrinterMonitoringDlg", "^(SralNoLabel|FwVerLabel)$"},
    {"InkSysMonitorDlg", "^H\\d+_Valve_Label$"},
    {"SthInkSysMonitorDlg", "^U\\d+_Valve_Label$"},
    {"OqInkSysMonitorDlg", "^H\\d+_(Valve|Pump)_Label$"},
    {"SensorMonitorDlg", "^(Cover|MainteL|MainteR|PfOrigin)Label$"},
    {"AkLRTmpDiffLoggingDlg", "^(LogSt|Judge)_Label$"},
    {"CSmartMonitorDlg", ""},
    {"InkCreditMonitorDlg", ""},
    {"HeaterMonitorDlg", ""},
    {"HeaterTmpShiftMonitorDlg", ""},
    {"HeaterTmpShiftLoggingDlg", ""},
    {"HdVoltTempMonitorDlg", ""},
    {"HdTmpShiftMonitorDlg", ""},
    {"HdTmpShiftLogging1Dlg", ""},
    {"HdTmpShiftLogging2Dlg", ""},
    {"AkTmpShiftMonitorDlg", ""},
    {"AkTmpShiftLoggingDlg", ""},
    {"UvTmpShiftMonitorDlg", ""},
    {"UvTmpShiftLoggingDlg", ""},
};

// The captions some values are read with in English, as the dialogs show
// them: model, form, control and its captions (a label's value follows them).
const struct {
    const char* Model;
    const char* Form;
    const char* Control;
    const char* Captions;
} kEnglishCaptions[] = {
    {"KX-7515K", "HeaterMonitorDlg", "Pre_Prt_Edit", "Pre, Print temp., [C]"},
    {"KX-7515K", "HeaterMonitorDlg", "Pla_StbTo_Edit", "Pla, Standby time-out, [min]"},
    {"KX-7515K", "HeaterMonitorDlg", "Pre1_Ad_Edit", "Pre, 1, [AD]"},
    {"KX-7515K", "HeaterMonitorDlg", "Akf2_Heater_F_Edit", "Airknife, 2, [F]"},
    {"KX-533NF", "HeaterMonitorDlg", "Blw_Fw_Err_StsLabel", "エラー状態, F/W"},
    {"KX-7515K", "InkSysMonitorDlg", "Hd1Temp_F_Label", "Head temp., [F]"},
    {"KX-7515K", "InkSysMonitorDlg", "H2_Valve_Label", "Valve, 2, C"},
    {"KX-7515K", "CSmartMonitorDlg", "Result_1Label", "Chip read, 1, K"},
    {"KX-7515K", "HeaterTmpShiftMonitorDlg", "Pla_Tmst2_ValLabel", "Platen, サーミスタ 2, 現在温度, [C]"},
    {"KX-7515K", "AkTmpShiftMonitorDlg", "AK2_Temp_ValLabel", "Airknife 2, [C]"},
    {"KX-7515K", "AkLRTmpDiffLoggingDlg", "Akf1_Heater_Edit", "Airknife, 1"},
    {"KX-7515K", "HdTmpShiftLogging1Dlg", "CntLabel", "Plot counter"},
    {"KX-7515K", "PrinterMonitoringDlg", "SralNoLabel", "Serial No."},
    {"KX-8357DR", "HdTmpShiftMonitorDlg", "H4_Temp_ValueLabel", "Head 4, [C]"},
    {"CZ-8319CG", "HdVoltTempMonitorDlg", "H2_SetHdTemp_C_Edit", "Set head temp. [C], 2, C"},
    {"CZ-8319CG", "OqInkSysMonitorDlg", "StTemp_ADEdit", "Sub-tank [AD]"},
    {"CZ-8319CG", "InkCreditMonitorDlg", "Credit_3Label", "Ink credit, 3, Lc"},
    {"CZ-8319CG", "SensorMonitorDlg", "MainteRLabel", "メンテカバーR"},
};

// What a screen reader read: the faults, each once, with what it read where
// it was seen; the captions of every value as read where; and how many
// values it read.
struct TReading {
    TWhereFaults Faults;
    std::map<std::string, QString> Captions;
    int Values = 0;
    int InScreenOrder = 0;  // the controls held to the captions' order on screen
};

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// A name as its listener hears it (an "&" in it being a character of it).
QString HeardName(const QString& name) { return HeardCaption(QString(name).replace("&", "&&")); }

// The part of a name read as captions that the window does not show (every
// part, one after the other, is a caption it shows); empty when it shows them
// all.
QString UnshownCaption(const QString& captions, const std::set<QString>& shown)
{
    if (captions.isEmpty())
        return "(none)";
    for (const QString& part : captions.split(", "))
        if (!shown.count(HeardName(part)))
            return part;
    return {};
}

// The value boxes, value labels, state labels and charts the dialog shows
// now, read with their captions (and values); a label given a new value
// reads it.
void CheckDialog(QWidget* dlg, const std::string& where, TReading& reading)
{
    const std::string form = dlg->objectName().toStdString();
    const QString states = kDialogs.count(form) ? kDialogs.at(form) : "";
    const std::set<QString> shown = ShownCaptions(dlg);
    auto fault = [&](const QWidget* w, const char* what, const QString& read) {
        reading.Faults[form + ": " + w->objectName().toStdString() + " " + what].insert(where + ": " + Quoted(read));
    };
    for (const auto& [control, wrong] : ScreenOrderFaults(dlg, reading.InScreenOrder))
        reading.Faults[control + " " + wrong].insert(where);
    auto read = [&](const QWidget* w, const QString& captions) {
        ++reading.Values;
        reading.Captions[where + ": " + form + "/" + w->objectName().toStdString()] = captions;
    };
    for (QLineEdit* box : dlg->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(dlg) || !box->isReadOnly())
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box);
        const QString name = i->text(QAccessible::Name);
        read(box, name);
        if (const QString unshown = UnshownCaption(name, shown); !unshown.isEmpty())
            fault(box, "is named by a caption the window does not show", name);
        if (i->text(QAccessible::Value) != box->text())
            fault(box, "reads another value than its text", i->text(QAccessible::Value));
    }
    for (QLabel* label : dlg->findChildren<QLabel*>()) {
        const bool value = label->textInteractionFlags() & Qt::TextSelectableByMouse;
        const bool state = !states.isEmpty() && QRegularExpression(states).match(label->objectName()).hasMatch();
        if (!label->isVisibleTo(dlg) || (!value && !state))
            continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(label);
        for (const QString& text : {label->text(), QString("-1234")}) {
            if (value)
                ShowValueText(label, text);
            else
                label->setText(text);
            const QString name = i->text(QAccessible::Name);
            if (!text.isEmpty() && !name.endsWith(", " + text)) {
                fault(label, "is not read as its captions and then its value", name);
                break;
            }
            const QString captions = text.isEmpty() ? name : name.chopped(int(text.size()) + 2);
            read(label, captions);
            if (!UnshownCaption(captions, shown).isEmpty())
                fault(label, "is read with a caption the window does not show", name);
        }
    }
    // The origin guide's arrow shows the side by its shape, and is read as it.
    for (const auto& [arrow, side] : {std::pair{"OriginGuideLPanel", 1991}, std::pair{"OriginGuideRPanel", 1992}})
        if (auto* label = dlg->findChild<QLabel*>(arrow); label && label->isVisibleTo(dlg)) {
            const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            read(label, name);
            if (name.toStdString() != GetMessageText(side))
                fault(label, "is not read as the side it points to", name);
        }
    for (QGraphicsView* chart : dlg->findChildren<QGraphicsView*>()) {
        if (!chart->isVisibleTo(dlg))
            continue;
        const QString name = QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name);
        if (!shown.count(HeardName(name)))
            fault(chart, "is named by no caption the window shows", name);
    }
}

class AccessibleMonitorValues : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessibleMonitorValues, EveryValueIsReadWithTheCaptionsTheDialogShowsForIt)
{
    const std::string language = GetParam();
    TReading reading;
    std::set<std::string> opened;
    ForEachOfferedDialog(
        language,
        [&](TPrinterMonitoringDlg& launcher, const std::string& where) {
            opened.insert(launcher.objectName().toStdString());
            const std::set<QString> shown = ShownCaptions(&launcher);
            for (QPushButton* button : launcher.findChildren<QPushButton*>(QRegularExpression("BitBtn$"))) {
                if (!button->isVisibleTo(&launcher))
                    continue;
                const QLabel* caption = button->parentWidget()->findChild<QLabel*>();
                ASSERT_NE(caption, nullptr) << button->objectName().toStdString();
                const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
                if (name != HeardCaption(caption->text()) || !shown.count(name))
                    reading.Faults["PrinterMonitoringDlg: " + button->objectName().toStdString() +
                           " is not named by the caption beside it"]
                        .insert(where + ": " + Quoted(name));
            }
            CheckDialog(&launcher, where, reading);
        },
        [&](TPrinterMonitoringDlg&, TLiveMonitorDlg& dlg, const std::string& where) {
            opened.insert(dlg.objectName().toStdString());
            CheckDialog(&dlg, where, reading);
            if (auto* analysis = dlg.findChild<QCheckBox*>("WdSwitchCheckBox")) {
                // The smart-chip monitor's analysis rows.
                analysis->click();
                CheckDialog(&dlg, where + ", analysis mode", reading);
            }
        });
    EXPECT_GT(reading.Values, 500);
    EXPECT_GT(reading.InScreenOrder, 500);
    ReportWhereFaults(reading.Faults);
    if (language == "English")
        for (const auto& c : kEnglishCaptions) {
            const std::string key = language + ", " + c.Model + ": " + c.Form + "/" + c.Control;
            EXPECT_EQ(reading.Captions[key].toStdString(), c.Captions) << key;
        }
    std::set<std::string> table;
    for (const auto& [form, states] : kDialogs)
        table.insert(form);
    EXPECT_EQ(opened, table);
}

// The stops Tab makes in a dialog, one after the other, as Tab walks them.
std::set<QWidget*> TabWalkStops(QWidget* dlg)
{
    std::set<QWidget*> stops;
    for (QWidget* w = dlg->nextInFocusChain(); w != dlg; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && OnScreen(w, dlg))
            stops.insert(w);
    return stops;
}

// A lamp: a panel that shows a state by its colour alone (a sensor's, a
// flag's, a smart chip's or card's, a slot's status).
bool IsLamp(const QWidget* w)
{
    static const QRegularExpression lamps(
        "_(Ctrg|Near|Card|SC|SubH|SubL|Float)_Shape$|^(Heat_Cmp|Prt_Act)_Shape$|^(ErrStatus|RcvStatus)_Shape\\d+$");
    return qobject_cast<const TPanel*>(w) && lamps.match(w->objectName()).hasMatch();
}

// The words the lamps are heard with in the language loaded (on, off, no
// reading, OK, fault, error, warning, yellow, red, read, not read).
std::set<QString> LampWords()
{
    std::set<QString> words;
    for (int id = 1745; id <= 1755; ++id)
        words.insert(QString::fromStdString(GetMessageText(id)));
    return words;
}

// Some lamps as heard in English, in a colour.
const struct {
    const char* Model;
    const char* Form;
    const char* Lamp;
    QRgb Colour;
    const char* Heard;
} kEnglishLamps[] = {
    {"KX-7515K", "HeaterMonitorDlg", "Heat_Cmp_Shape", 0x00FF00, "Warmed up, on"},
    {"KX-7515K", "HeaterMonitorDlg", "Prt_Act_Shape", 0xFFFFFF, "Printing, off"},
    {"KX-7515K", "HeaterMonitorDlg", "Prt_Act_Shape", 0xF0F0F0, "Printing, no reading"},
    {"CZ-8319CG", "OqInkSysMonitorDlg", "H2_Float_Shape", 0xFF0000, "Float sensor, 2, C, on"},
    {"KX-7515K", "InkSysMonitorDlg", "H1_Card_Shape", 0xFF0000, "S/C card, 1, K, fault"},
    {"KX-7515K", "CSmartMonitorDlg", "RcvStatus_Shape3", 0xFFFF00, "3, M, warning"},
};

// While a screen reader runs, Tab reaches every value box, value label,
// state label and lamp of every monitor and logging dialog, in each
// language; each is heard as its captions and its value (a lamp's state in
// the language's words, no caption or word an English text the language has
// its own for), and is heard again when its value changes under the focus.
TEST_P(AccessibleMonitorValues, WhileAScreenReaderRunsTabReachesEveryValueAndItsChangeIsHeard)
{
    const std::string language = GetParam();
    const std::set<QString> englishOnly = EnglishOnlyTexts(language);
    TWhereFaults faults;
    std::map<std::string, QString> lamps;
    int values = 0;
    GuiTestApp();
    TScreenReaderOn reader;
    auto check = [&](QWidget& dlg, const std::string& where) {
        const std::string form = dlg.objectName().toStdString();
        const QString states = kDialogs.count(form) ? kDialogs.at(form) : "";
        const std::set<QWidget*> stops = TabWalkStops(&dlg);
        const std::set<QString> shown = ShownCaptions(&dlg);
        const std::set<QString> words = LampWords();
        auto fault = [&](const QWidget* w, const std::string& what, const QString& heard) {
            faults[form + ": " + w->objectName().toStdString() + " " + what].insert(where + ": " + Quoted(heard));
        };
        for (QWidget* w : dlg.findChildren<QWidget*>()) {
            auto* box = qobject_cast<QLineEdit*>(w);
            auto* label = qobject_cast<QLabel*>(w);
            const bool value = (box && box->isReadOnly()) ||
                               (label && ((label->textInteractionFlags() & Qt::TextSelectableByMouse) ||
                                          (!states.isEmpty() &&
                                           QRegularExpression(states).match(label->objectName()).hasMatch())));
            if (!OnScreen(w, &dlg) || (!value && !IsLamp(w)))
                continue;
            ++values;
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            const QString heard = i->text(QAccessible::Name) + (box ? ", " + i->text(QAccessible::Value) : "");
            if (!stops.count(w))
                fault(w, "is not reached by Tab", heard);
            if (const QString part = EnglishOnlyPart(heard, englishOnly, shown); !part.isEmpty())
                fault(w, "is heard with the English \"" + part.toStdString() + "\"", heard);
            if (IsLamp(w)) {
                lamps[where + ": " + form + "/" + w->objectName().toStdString()] = heard;
                if (!words.count(heard.section(", ", -1)))
                    fault(w, "is not heard with its state in words", heard);
            }
            // A new value under the focus is heard.
            w->setFocus();
            reader.Clear();
            if (box)
                SetValueText(box, box->text() + "1");
            else if (label && value)
                label->setText(label->text() + "1");
            else
                static_cast<TPanel*>(w)->SetColour(static_cast<TPanel*>(w)->Colour() == Qt::red ? Qt::green : Qt::red);
            if (!reader.Heard(w, {QAccessible::NameChanged, QAccessible::ValueChanged, QAccessible::TextUpdated}))
                fault(w, "changes unheard", heard);
        }
        if (language == "English")
            for (const auto& l : kEnglishLamps)
                if (where == language + ", " + l.Model && form == l.Form) {
                    auto* lamp = dlg.findChild<TPanel*>(l.Lamp);
                    ASSERT_NE(lamp, nullptr) << l.Lamp;
                    lamp->SetColour(QColor::fromRgb(l.Colour));
                    EXPECT_EQ(QAccessible::queryAccessibleInterface(lamp)->text(QAccessible::Name).toStdString(),
                              l.Heard)
                        << where << " " << l.Lamp;
                }
    };
    ForEachOfferedDialog(language, [&](TPrinterMonitoringDlg& launcher, const std::string& where) { check(launcher, where); },
                         [&](TPrinterMonitoringDlg&, TLiveMonitorDlg& dlg, const std::string& where) {
                             check(dlg, where);
                         });
    EXPECT_GT(values, 500);
    EXPECT_GT(lamps.size(), 100u);
    ReportWhereFaults(faults);
}

// Without a screen reader Tab passes a value box and a lamp by, as the form
// gives it; a screen reader that starts makes them stops, and one that ends
// leaves them as they were.
TEST(AccessibleMonitorStops, AScreenReaderStartingAndEndingTurnsTheValueStopsOnAndOff)
{
    GuiTestApp();
    QWidget dlg;
    QLineEdit* box = MonitorValueEdit("Box", &dlg, {0, 0, 40, 20});
    auto* lamp = new TPanel("Lamp", &dlg);
    MonitorLamp(lamp, {}, kFlagLampWords);
    EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(lamp->focusPolicy(), Qt::NoFocus);
    {
        TScreenReaderOn reader;
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(lamp->focusPolicy(), Qt::TabFocus);
    }
    EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(lamp->focusPolicy(), Qt::NoFocus);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleMonitorValues, ::testing::ValuesIn(kLanguages));

}  // namespace AccessibleMonitorValuesTest
