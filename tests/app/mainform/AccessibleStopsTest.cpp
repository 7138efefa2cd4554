// What a screen reader reads for every stop of the main window, through the
// accessible tree Qt builds: on every page of one model of each page set, in
// each language, every control Tab may stop at, and every one it will stop at
// once it is enabled, has a name that is a caption the window shows for it
// (its label, its group box's title, its own text), its hint, or for a
// control that shows none a text kept for screen readers, and none is read
// as static text; and every box, combo box and value is read with its
// captions in the order the screen shows them (support/ScreenOrderCaptions.h).
#include "support/AccessibleCaption.h"
#include "support/EveryPage.h"
#include "support/MadeDialogs.h"
#include "support/ScreenOrderCaptions.h"
#include "support/ScreenReaderOn.h"
#include "support/SimMainWindow.h"

#include "pages/InfoPanelFill.h"
#include "pages/InfoPanelRows.h"
#include "common/TextTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace AccessibleStopsTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

class AccessibleStops : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessibleStops, EveryStopOfEveryPageIsNamedByACaptionTheWindowShows)
{
    TSimMainWindow window("KX-4712", GetParam());
    TMainForm& form = *window.form;
    form.setUpdatesEnabled(false);
    std::map<std::string, std::vector<std::string>> faults;
    int stops = 0, ordered = 0;
    ForEachPageOfEachPageSet(form, [&](const std::string& model, const std::string& page, QWidget*) {
        for (const auto& [control, wrong] : ScreenOrderFaults(&form, ordered))
            faults[control + " " + wrong].push_back(model + " " + page);
        const std::set<QString> shown = ShownCaptions(&form);
        for (QWidget* stop : ScreenReaderStops(&form)) {
            ++stops;
            const std::string fault = AccessibleCaptionFault(stop, shown);
            if (!fault.empty())
                faults[stop->objectName().toStdString() + " (" + stop->metaObject()->className() + "): " + fault]
                    .push_back(model + " " + page);
        }
    });
    EXPECT_GT(stops, 1000);
    EXPECT_GT(ordered, 300);
    for (const auto& [fault, where] : faults)
        ADD_FAILURE() << fault << " (" << where.size() << " pages: " << where.front() << "...)";
}

// Each value of every page's information panel, which a user selects and
// copies, is read with its row's caption: "Serial No., XQ7A123456", in the
// language's captions, and as the value changes.
TEST_P(AccessibleStops, EveryInformationPanelValueIsReadWithItsCaption)
{
    TSimMainWindow window("KX-7515K", GetParam());
    TMainForm& form = *window.form;
    form.setUpdatesEnabled(false);
    TInfoPanelRows rows;
    rows.CreDate = "2026/12/29 10:11:12";
    rows.AppVer = "1.23";
    rows.Serial = "XQ7A123456";
    rows.ColorType = "C,M,Y,K";
    rows.TotalPrint = "1234.5 m2";
    rows.FirmVer = "2.34";
    rows.OpeTime = "12h 34m";
    rows.ActTag = "A1";
    rows.FpgaDigaVer = "3.45 / 4.56";
    rows.FilePath = "/home/engineer/printer.rdi";
    int panels = 0, values = 0;
    std::set<std::string> serials;
    for (QWidget* content : form.findChildren<QWidget*>(QRegularExpression("^[A-Z]+_InfoBodyContent$"))) {
        const QString prefix = content->objectName().chopped(QString("InfoBodyContent").size());
        QWidget* sheet = content;
        while (sheet && !sheet->objectName().startsWith("TabSheet_"))
            sheet = sheet->parentWidget();
        ASSERT_NE(sheet, nullptr) << prefix.toStdString();
        ++panels;
        for (const std::string& serial : {std::string("XQ7A123456"), std::string("ZZ0000001")}) {
            rows.Serial = serial;
            FillInfoPanel(sheet, prefix, rows);
            for (QLabel* value : content->findChildren<QLabel*>()) {
                if (!(value->textInteractionFlags() & Qt::TextSelectableByMouse))
                    continue;
                ++values;
                const QString row = value->objectName().mid(prefix.size());
                const auto* title = content->findChild<QLabel*>(prefix + "T_" + row);
                ASSERT_NE(title, nullptr) << value->objectName().toStdString();
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(value);
                EXPECT_EQ(i->text(QAccessible::Name).toStdString(),
                          (HeardCaption(title->text()) + ", " + value->text()).toStdString())
                    << value->objectName().toStdString();
                if (row == "SerialLabel")
                    serials.insert(i->text(QAccessible::Name).toStdString());
            }
        }
    }
    EXPECT_GE(panels, 8);
    EXPECT_GE(values, 8 * 2 * 8);
    if (std::string(GetParam()) == "English")
        EXPECT_EQ(serials, (std::set<std::string>{"Serial No., XQ7A123456", "Serial No., ZZ0000001"}));
    else
        EXPECT_EQ(serials.size(), 2u);
}

// While a screen reader runs, Tab reaches every value of the information
// panels and the serial entry's old serial, each heard with its captions and
// its value; without one Tab passes them by, as the form gives it.
TEST_P(AccessibleStops, WhileAScreenReaderRunsTabReachesThePanelValuesAndTheOldSerial)
{
    TMadeDialogs dialogs(GetParam());
    std::vector<QWidget*> values;
    for (QWidget* content : dialogs.main->findChildren<QWidget*>(QRegularExpression("^[A-Z]+_InfoBodyContent$")))
        for (QLabel* value : content->findChildren<QLabel*>())
            if (value->textInteractionFlags() & Qt::TextSelectableByMouse)
                values.push_back(value);
    QWidget* serial = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* edit = top->findChild<QLineEdit*>("OldSerialModelEdit"))
            serial = edit;
    ASSERT_NE(serial, nullptr);
    values.push_back(serial);
    EXPECT_GT(values.size(), 8u);  // a panel's values and the old serial
    for (QWidget* value : values)
        EXPECT_FALSE(value->focusPolicy() & Qt::TabFocus) << value->objectName().toStdString();
    TScreenReaderOn reader;
    for (QWidget* value : values) {
        EXPECT_TRUE(value->focusPolicy() & Qt::TabFocus) << value->objectName().toStdString();
        const QString name = QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << value->objectName().toStdString();
    }
    // Heard as its caption, the part of the serial number it holds, and its
    // new value.
    auto* box = static_cast<QLineEdit*>(serial);
    box->setText("QX1");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).toStdString(),
              (HeardCaption(serial->parentWidget()->findChild<QLabel*>("OldSerialLabel")->text()) + ", " +
               MessageQText(809) + ", QX1")
                  .toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleStops, ::testing::ValuesIn(kLanguages));

}  // namespace AccessibleStopsTest
