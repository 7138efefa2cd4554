// The program's style hands out the overflow buttons' pictures unread, and
// they draw as the platform style's own.
#include "support/GuiTestApp.h"
#include "startup/WykStyle.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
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

}  // namespace WykStyleTest
