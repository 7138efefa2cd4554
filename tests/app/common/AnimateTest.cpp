// The busy animation plays an image beside the dialog's clip when there is
// one, and is an indeterminate bar otherwise.
#include "support/GuiTestApp.h"
#include "support/TinyGif.h"
#include "common/Animate.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QMovie>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace AnimateTest {

// The path's bytes are read as UTF-8, which is what fromStdString expects.
QString PathText(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

TEST(AnimateTest, ImageBesideTheClipIsPlayedElseTheBarRuns)
{
    GuiTestApp();
    TTempDir dir;
    // These eight bytes hold no frames, so whatever plays for progress.avi has to come from
    // progress.gif beside it.
    WriteBytes(dir / "progress.avi", {'R', 'I', 'F', 'F', 0, 0, 0, 0});
    WriteBytes(dir / "broken.avi", {1, 2, 3});
    // Three bytes that are no image: a file with the matching name is not enough, and broken.avi
    // must still end with the bar.
    WriteBytes(dir / "broken.gif", {1, 2, 3});
    WriteBytes(dir / "progress.gif", TinyGif());

    struct Case { const char* file; bool animated; };
    for (const Case c : {Case{"missing.avi", false}, Case{"broken.avi", false}, Case{"progress.avi", true},
                         Case{"progress.gif", true}}) {
        // A new control for each case, so no earlier image or state carries over.
        TAnimate animate("Animate1");
        EXPECT_EQ(animate.Open(PathText(dir / c.file)), c.animated) << c.file;
        EXPECT_EQ(animate.HasAnimation(), c.animated) << c.file;
        animate.Play();
        auto* bar = animate.findChild<QProgressBar*>();
        auto* image = animate.findChild<QLabel*>();
        if (c.animated) {
            // Ends the test here on null, before the next line dereferences the movie.
            ASSERT_NE(image->movie(), nullptr);
            EXPECT_EQ(image->movie()->state(), QMovie::Running) << c.file;
        } else {
            EXPECT_EQ(bar->maximum(), 0) << c.file;  // indeterminate
        }
        animate.Stop();
        EXPECT_FALSE(animate.Playing());
        // Checked in the image cases too, so the bar must exist even when an image plays; a
        // maximum of 1 ends the indeterminate state.
        EXPECT_EQ(bar->maximum(), 1);
    }
}

}  // namespace AnimateTest
