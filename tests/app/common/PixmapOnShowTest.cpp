// A picture held for later is drawn once, when its label first shows, and is
// there from then on, also when the label shows with its parent.
#include "support/GuiTestApp.h"
#include "common/PixmapOnShow.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace PixmapOnShowTest {

TEST(PixmapOnShow, ThePictureIsDrawnOnceWhenTheLabelFirstShows)
{
    GuiTestApp();
    QWidget window;
    auto* shown = new QLabel(&window);    // shows with the window
    auto* hover = new QLabel(&window);    // shows later, as a hover picture does
    int drawn = 0;
    const auto draw = [&drawn] {
        ++drawn;
        QPixmap pm(8, 8);
        pm.fill(Qt::red);
        return pm;
    };
    TPixmapOnShow::Install(shown, draw);
    TPixmapOnShow::Install(hover, draw);
    hover->hide();
    EXPECT_TRUE(shown->pixmap().isNull());
    EXPECT_EQ(drawn, 0);

    window.show();
    EXPECT_FALSE(shown->pixmap().isNull());
    EXPECT_TRUE(hover->pixmap().isNull());
    EXPECT_EQ(drawn, 1);

    for (int i = 0; i < 2; ++i) {
        hover->show();
        hover->hide();
    }
    EXPECT_EQ(hover->pixmap().size(), QSize(8, 8));
    EXPECT_EQ(drawn, 2);
}

}  // namespace PixmapOnShowTest
