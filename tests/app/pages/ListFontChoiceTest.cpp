#include "support/GuiTestApp.h"
#include "pages/ListFontChoice.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace ListFontChoiceTest {

QFont Sized(int points)
{
    QFont f;
    f.setPointSize(points);
    return f;
}

// OK gives every control of the page the chosen font; Cancel after Apply puts
// back the font the controls had before the dialog.
TEST(ListFontChoice, OkKeepsTheFontAndCancelUndoesApply)
{
    GuiTestApp();
    QLabel first, second, other;
    first.setFont(Sized(9));
    second.setFont(Sized(9));
    other.setFont(Sized(9));
    TListFontChoice fonts;
    fonts.Register("ELR", {&first, &second}, &second);
    fonts.Register("RPL", {&other}, &other);

    struct TCase {
        bool Ok;
        int Expected;
    };
    for (const TCase c : {TCase{false, 9}, TCase{true, 14}}) {
        int startedAt = 0;
        int duringApply = 0;
        fonts.RunDialog = [&](QFont& font, const std::function<void(const QFont&)>& apply) {
            startedAt = font.pointSize();
            apply(Sized(14));
            duringApply = first.font().pointSize();
            font = Sized(14);
            return c.Ok;
        };
        EXPECT_EQ(fonts.Choose("ELR"), c.Ok);
        EXPECT_EQ(startedAt, 9);      // preset from the page's preset control
        EXPECT_EQ(duringApply, 14);   // Apply shows at once
        EXPECT_EQ(first.font().pointSize(), c.Expected);
        EXPECT_EQ(second.font().pointSize(), c.Expected);
        EXPECT_EQ(other.font().pointSize(), 9);  // another page's list keeps its font
    }
}

// Without a preset control the dialog starts from the font it last showed; a
// page that registered nothing has no choice.
TEST(ListFontChoice, WithoutPresetTheDialogStartsFromItsLastFont)
{
    GuiTestApp();
    QLabel a, b;
    TListFontChoice fonts;
    fonts.Register("LGA", {&a}, nullptr);
    fonts.Register("ELR", {&b}, &b);
    std::vector<int> starts;
    fonts.RunDialog = [&](QFont& font, const std::function<void(const QFont&)>&) {
        starts.push_back(font.pointSize());
        font = Sized(starts.size() == 1 ? 17 : 11);
        return true;
    };
    fonts.Choose("ELR");  // shows 17
    fonts.Choose("LGA");  // starts from 17
    EXPECT_EQ(starts[1], 17);
    EXPECT_EQ(a.font().pointSize(), 11);
    EXPECT_FALSE(fonts.Choose("MBC"));
    EXPECT_EQ(starts.size(), 2u);
}

}  // namespace ListFontChoiceTest
