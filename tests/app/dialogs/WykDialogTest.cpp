// A dialog centred on its owner stays inside the screen: on the tests' small
// screen, a dialog that would reach past an edge moves just inside it,
// keeping its size, and one larger than the screen is made as small as the
// screen allows and stands at its top left. A dialog that grows while it
// shows, and a window placed beside another, stay inside the screen too.
#include "support/GuiTestApp.h"

#include "dialogs/DialogOwner.h"
#include "dialogs/WykDialog.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace WykDialogTest {

struct TOwner : TDialogOwner {
    QWidget window;
    QWidget* DialogParent() override { return &window; }
    QColor ModelColour() override { return QColor(0x12, 0x34, 0x56); }
    void DimForDialog(bool) override {}
};

TEST(WykDialog, ADialogCentredOnItsOwnerStaysInsideTheScreen)
{
    GuiTestApp();
    ASSERT_EQ(QGuiApplication::screenAt(kSmallScreen.center())->availableGeometry(), kSmallScreen);
    // The frame the platform draws around a dialog.
    TOwner probeOwner;
    TWykDialog probe("ProbeDlg", &probeOwner, false);
    probe.setModal(false);
    probe.show();
    const QSize frame = probe.frameGeometry().size() - probe.size();
    probe.hide();

    const int left = kSmallScreen.left(), top = kSmallScreen.top();
    const int right = kSmallScreen.right() + 1, bottom = kSmallScreen.bottom() + 1;
    const int fw = frame.width(), fh = frame.height();
    struct TCase {
        const char* Name;
        QRect Owner;
        QSize Size, Least;
        QRect Frame;  // where the dialog's frame stands after it shows
    };
    const TCase cases[] = {
        {"fits where centred", {left + 80, top + 100, 400, 300}, {200, 100}, {},
         {left + 180, top + 200, 200 + fw, 100 + fh}},
        // As the smart-chip monitor on a launcher near the screen's bottom.
        {"past the right and bottom", {left + 380, top + 300, 400, 300}, {300, 200}, {},
         {right - 300 - fw, bottom - 200 - fh, 300 + fw, 200 + fh}},
        {"past the left and top", {left - 20, top - 50, 100, 100}, {300, 200}, {}, {left, top, 300 + fw, 200 + fh}},
        {"larger than the screen", {left + 100, top + 100, 200, 200}, {800, 600}, {}, kSmallScreen},
        {"larger than the screen, no smaller than it can be", {left + 100, top + 100, 200, 200}, {800, 600},
         {700, 300}, {left, top, 700 + fw, 480}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwner owner;
        owner.window.setGeometry(c.Owner);
        TWykDialog dlg("PlacedDlg", &owner, false);
        dlg.setModal(false);
        dlg.setMinimumSize(c.Least);
        dlg.resize(c.Size);
        dlg.show();
        EXPECT_EQ(dlg.frameGeometry(), c.Frame);
        dlg.hide();
    }
}

// As the smart-chip monitor switching to its analysis mode: the dialog grows
// downwards and moves up, its size kept.
TEST(WykDialog, ADialogThatGrowsWhileShownMovesBackInsideTheScreen)
{
    GuiTestApp();
    TOwner owner;
    owner.window.setGeometry(kSmallScreen.left() + 100, kSmallScreen.top() + 200, 400, 200);
    TWykDialog dlg("GrowingDlg", &owner, false);
    dlg.setModal(false);
    dlg.resize(300, 150);
    dlg.show();
    const QPoint centred = dlg.pos();
    ASSERT_TRUE(kSmallScreen.contains(dlg.frameGeometry()));
    dlg.setFixedSize(300, 400);
    EXPECT_EQ(dlg.size(), QSize(300, 400));
    EXPECT_EQ(dlg.frameGeometry().bottom(), kSmallScreen.bottom());
    EXPECT_EQ(dlg.pos().x(), centred.x());
    // Taller than the screen: its top stays on the screen.
    dlg.setFixedSize(300, 600);
    EXPECT_EQ(dlg.size(), QSize(300, 600));
    EXPECT_EQ(dlg.pos().y(), kSmallScreen.top());
    dlg.hide();
}

TEST(WykDialog, AWindowPlacedBesideAnotherStaysInsideTheScreen)
{
    GuiTestApp();
    QWidget other;
    other.setGeometry(kSmallScreen.left() + 200, kSmallScreen.top() + 400, 300, 200);
    QWidget beside;
    beside.resize(250, 150);
    beside.move(other.frameGeometry().right() + 11, other.frameGeometry().top());
    KeepInsideScreen(beside, &other);
    EXPECT_EQ(beside.geometry(), QRect(kSmallScreen.right() + 1 - 250, kSmallScreen.bottom() + 1 - 150, 250, 150));
    // Inside the screen, it stays where it was put.
    beside.move(kSmallScreen.left() + 10, kSmallScreen.top() + 20);
    KeepInsideScreen(beside, &other);
    EXPECT_EQ(beside.pos(), QPoint(kSmallScreen.left() + 10, kSmallScreen.top() + 20));
}

}  // namespace WykDialogTest
