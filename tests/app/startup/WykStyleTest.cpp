// The program's style hands out the overflow buttons' pictures unread, and
// they draw as the platform style's own.
#include "support/GuiTestApp.h"
#include "startup/WykStyle.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

namespace WykStyleTest {

TEST(WykStyle, OverflowPicturesAreTheBaseStylesOwnWhenDrawn)
{
    GuiTestApp();
    TWykStyle style;
    EXPECT_EQ(style.baseStyle()->name(), QApplication::style()->name());
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon mine = style.standardIcon(which);
        const QIcon base = style.baseStyle()->standardIcon(which);
        for (const QSize size : {QSize(8, 16), QSize(16, 8), QSize(32, 32)})
            EXPECT_EQ(mine.pixmap(size).toImage(), base.pixmap(size).toImage()) << which;
        EXPECT_EQ(mine.availableSizes(), base.availableSizes());
    }
    // Other pictures come from the base style as they are.
    EXPECT_EQ(style.standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage(),
              style.baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
}

// The tooltips keep the program's colours when the desktop's scheme changes
// while it runs: Qt hands them the desktop's tooltip colours again then.
TEST(WykStyle, TooltipsKeepTheProgramsColoursWhenTheDesktopsSchemeChanges)
{
    GuiTestApp();
    TWykStyle::Install();  // as the program does, before any window
    ASSERT_EQ(QToolTip::palette(), TWykStyle::Palette());
    QPalette desktop = TWykStyle::Palette();
    desktop.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3B));
    desktop.setColor(QPalette::ToolTipText, QColor(0xFC, 0xFC, 0xFC));
    // As Qt does: the desktop's tooltip colours, then the change told to
    // every window.
    QToolTip::setPalette(desktop);
    QWidget window;
    QEvent changed(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&window, &changed);
    EXPECT_EQ(QToolTip::palette(), TWykStyle::Palette());
}

}  // namespace WykStyleTest
