/*
 * Opens the sub-controller F/W choice dialog from a real main window and checks its result code,
 * the index it keeps, the dimming of the window behind it, its keys and its texts. TFixture fills
 * the settings store first, then builds and shows the main window, and takes the dialog from it.
 * Open() and Click() run the event loop before they return, so the expectations after them read
 * the settled state.
 */
#include "support/GuiTestApp.h"

#include "common/Panel.h"
#include "dialogs/InstSubContFwSelDlg.h"
#include "firmware/SubContFwChoice.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace InstSubContFwSelDlgTest {

struct TFixture {
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
    TInstSubContFwSelDlg* dlg = nullptr;

    TFixture()
    {
        GuiTestApp();
        {
            // The inner scope matters: the ini object stores its values when it goes, so it has to
            // be gone before the main window is built from the same store.
            TZUFIniFile ini(store);
            ini.FileName = "unknown";
        }
        form = std::make_unique<TMainForm>(nullptr, &store);
        form->setGeometry(100, 80, 1001, 701);
        form->show();
        QApplication::processEvents();
        dlg = form->InstSubContFwSelDialog();
    }
    // Shows the dialog window-modal (the test goes on while it is up).
    void Open()
    {
        dlg->open();
        QApplication::processEvents();
    }
    void Click(const char* button)
    {
        QTest::mouseClick(dlg->findChild<QPushButton*>(button), Qt::LeftButton);
        QApplication::processEvents();
    }
    QComboBox* Combo() const { return dlg->findChild<QComboBox*>("InstTgtFwSelComboBox"); }
    TPanel* Strip() const { return form->findChild<TPanel*>("ModelImgColorPanel"); }
};

TEST(InstSubContFwSelDlg, OkWithoutAChoiceInstallsNothing)
{
    TFixture f;
    f.Open();
    ASSERT_TRUE(f.dlg->isVisible());
    f.Click("OkButton");
    EXPECT_FALSE(f.dlg->isVisible());
    EXPECT_EQ(f.dlg->result(), TInstSubContFwSelDlg::mrOk);
    EXPECT_EQ(f.dlg->ItemIndex(), -1);
    // With no entry chosen the index is -1, and the choice made from it names board 0.
    EXPECT_EQ(ChooseSubContFw(true, true, f.dlg->ItemIndex(), 0).boardId, 0u);
}

TEST(InstSubContFwSelDlg, KeepsTheLastChoiceForTheNextShowing)
{
    TFixture f;
    f.Open();
    f.Combo()->setCurrentIndex(1);
    f.Click("OkButton");
    EXPECT_EQ(f.dlg->ItemIndex(), 1);

    f.Open();
    EXPECT_EQ(f.Combo()->currentText(), QString::fromUtf8("LEDコントローラーF/W (lcf)"));
    f.Click("CancelButton");
    EXPECT_EQ(f.dlg->result(), TInstSubContFwSelDlg::mrCancel);
}

TEST(InstSubContFwSelDlg, DimsTheMainWindowWhileOpenAndRestoresIt)
{
    TFixture f;
    // Colour and opacity are taken before Open(), as both change while the dialog is up.
    const QColor model = f.form->CurrentModelColour();
    const qreal opacity = f.form->windowOpacity();
    f.Open();
    EXPECT_EQ(f.Strip()->Colour(), QColor(0x70, 0x70, 0x70));
    EXPECT_NEAR(f.form->windowOpacity(), 192.0 / 255.0, 0.01);
    EXPECT_EQ(f.dlg->findChild<TPanel*>("BottomLinePanel")->Colour(), model);
    EXPECT_EQ(f.dlg->findChild<QLabel*>("TtlLabel")->palette().color(QPalette::WindowText), model);
    // Centred on the main window, halves rounded down.
    const QRect m = f.form->geometry();
    // The odd window size shows the rounding: 100 + 1001 / 2 - 224 is 376, and 80 + 701 / 2 - 128
    // is 302.
    EXPECT_EQ(f.dlg->pos(), QPoint(m.left() + m.width() / 2 - 448 / 2, m.top() + m.height() / 2 - 256 / 2));

    f.Click("CancelButton");
    EXPECT_EQ(f.Strip()->Colour(), model);
    EXPECT_NEAR(f.form->windowOpacity(), opacity, 0.01);
}

TEST(InstSubContFwSelDlg, EnterAndEscapeLeaveItOpen)
{
    TFixture f;
    f.Open();
    // A plain QDialog closes on Escape and may press its default button on Return; neither may
    // happen here.
    QTest::keyClick(f.dlg, Qt::Key_Escape);
    QTest::keyClick(f.dlg, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f.dlg->isVisible());
    f.Click("CancelButton");
}

TEST(InstSubContFwSelDlg, KeepsItsOwnTextsAndEntries)
{
    TFixture f;
    EXPECT_EQ(f.dlg->findChild<QLabel*>("TtlLabel")->text(),
              QString::fromUtf8("任意のサブコントローラーF/Wをプリンタにインストールします"));
    EXPECT_EQ(f.dlg->findChild<QPushButton*>("CancelButton")->text(), QString::fromUtf8("キャンセル"));
    // ASSERT, because the loop below indexes the entry table by the same count.
    ASSERT_EQ(f.Combo()->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.Combo()->itemText(i), QString::fromUtf8(kSubContFwSelItems[i].text));
    EXPECT_TRUE(f.dlg->windowFlags() & Qt::FramelessWindowHint);
}

}  // namespace InstSubContFwSelDlgTest
