// Controls a screen reader would hear alike are told apart, in each language,
// and the serial entry opens where the user works, through the accessible
// tree Qt builds: the four IP address boxes of the Option dialog by their
// place ("IP address, 1 of 4"), IWL-7565DG's heater rows, which show no
// caption (only their values' names change), the compare page's two "..."
// buttons by what they choose, and the serial entry, while a screen reader
// runs, opens on the new serial's header, not on the old serial's box.
#include "support/AccessibleCaption.h"
#include "support/MadeDialogs.h"
#include "support/ScreenReaderOn.h"

#include "common/TextTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace AccessibleApartTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

std::string NameOf(const QWidget* w)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))->text(QAccessible::Name).toStdString();
}

class AccessibleApart : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessibleApart, AlikeControlsAreToldApartAndTheSerialEntryOpensOnTheNewHeader)
{
    const std::string language = GetParam();
    TMadeDialogs dialogs(language, "IWL-7565DG");
    TScreenReaderOn reader;
    QWidget* serialEntry = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "SerialEntryDlg")
            serialEntry = top;
    ASSERT_NE(serialEntry, nullptr);
    // As the entry opens for a printer whose serial may be entered.
    for (const char* name : {"NewSerialModelCmbBox", "NewSerialDestEdit", "NewSerialNumEdit", "EntryButton"})
        serialEntry->findChild<QWidget*>(name)->setEnabled(true);
    std::set<std::string> opened;
    dialogs.ForEach([&](QDialog& dialog) {
        const std::string form = dialog.objectName().toStdString();
        opened.insert(form);
        if (form == "ConfigDlg") {
            std::set<std::string> names;
            for (int n = 1; n <= 4; ++n) {
                const QWidget* box = dialog.findChild<QLineEdit*>(QString("IpEdit%1").arg(n));
                ASSERT_NE(box, nullptr);
                names.insert(NameOf(box));
                if (language == "English") {
                    EXPECT_EQ(NameOf(box), "IP address, " + std::to_string(n) + " of 4");
                }
            }
            EXPECT_EQ(names.size(), 4u);
            // The folder's "..." button, by what it chooses.
            const QWidget* browse = dialog.findChild<QPushButton*>("FolderBrowseButton");
            ASSERT_NE(browse, nullptr);
            EXPECT_NE(NameOf(browse), "...");
            if (language == "English") {
                EXPECT_EQ(NameOf(browse), "Choose the model file folder");
            }
        } else if (form == "HeaterMonitorDlg") {
            // Rows without a caption on screen, each value named apart.
            for (const char* row : {"Pre_TtlLabel", "Pla_TtlLabel", "Aft_TtlLabel"})
                EXPECT_EQ(dialog.findChild<QLabel*>(row)->text().toStdString(), "") << row;
            std::set<std::string> names;
            int boxes = 0;
            for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
                if (box->isVisible() && box->isReadOnly()) {
                    ++boxes;
                    const std::string name = NameOf(box);
                    EXPECT_TRUE(names.insert(name).second) << "\"" << name << "\" names two boxes";
                }
            EXPECT_GT(boxes, 20);
        } else if (form == "SerialEntryDlg") {
            EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QWidget*>("NewSerialModelCmbBox"))
                << "the entry opens on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        }
    });
    EXPECT_TRUE(opened.count("ConfigDlg") && opened.count("HeaterMonitorDlg") && opened.count("SerialEntryDlg"));
    // The compare page's "..." buttons, by the set each opens.
    dialogs.main->MakePages();
    std::set<std::string> buttons;
    for (const char* name : {"PC_Prm1OpenToolButton", "PC_Prm2OpenToolButton"}) {
        const QWidget* button = dialogs.main->findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(NameOf(button), "...");
        buttons.insert(NameOf(button));
    }
    EXPECT_EQ(buttons.size(), 2u);
    if (language == "English") {
        EXPECT_EQ(buttons, (std::set<std::string>{"Open a file as the first parameter set",
                                                  "Open a file as the second parameter set"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleApart, ::testing::ValuesIn(kLanguages));

}  // namespace AccessibleApartTest
