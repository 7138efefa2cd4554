// The fit of the monitors' value boxes and value labels itself: a value the
// control's own font holds keeps that font (and a box its margins), a longer
// one takes a smaller font, never below 7 pixels, and one that 7 pixels do
// not hold shows its start with "…" and its whole text as the tooltip; the
// fit runs again when the control is resized or given another font, and a
// short value after a long one gets the own font, margins and an empty
// tooltip back. Each shown text must be whole in the control's picture,
// drawn as the control itself draws that text in that font and margins; the
// control's text stays its value, changed once per value, in a font from
// its style sheet too. A label in a layout keeps its value's size, so that
// it shows the value whole again when the layout has room for it.
#include "support/DrawnInk.h"
#include "support/GuiTestApp.h"

#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ValueTextFitTest {

constexpr int kOwnPixels = 13;  // the value controls' font
constexpr int kFloorPixels = 7;
const QChar kEllipsis(0x2026);

enum class TShows { OwnFont, SmallerFont, Elided };

struct TFitCase {
    const char* Name;
    bool Box;                        // a value box, else a value label
    int Width;                       // the control's width when its values come
    QMargins Margins;                // a box's own text margins
    std::vector<const char*> Texts;  // the values in turn; the last one is judged
    int ResizedTo;                   // the width after the values (0: not resized)
    int FontPixels;                  // the own font given after the values (0: none)
    TShows Shows;
    bool OwnMargins = true;          // a box shows in its own font with its own margins
    const char* Sheet = "";          // the control's style sheet
    int OwnPixels = kOwnPixels;      // the font the control is given (its sheet's may override it)
};

const TFitCase kCases[] = {
    // Four digits take the margins beside the line, in the own font.
    {"a four-digit A/D value in a box of 34 px", true, 34, {}, {"1939"}, 0, 0, TShows::OwnFont, false},
    {"a three-digit reading in a box of 30 px", true, 30, {}, {"105"}, 0, 0, TShows::OwnFont},
    {"five digits in a box of 30 px", true, 30, {}, {"65534"}, 0, 0, TShows::SmallerFont},
    {"a long value, then a short one", true, 30, {}, {"65534", "25"}, 0, 0, TShows::OwnFont},
    {"the box's own margins kept", true, 44, {3, 0, 3, 0}, {"65534", "1939"}, 0, 0, TShows::OwnFont},
    {"a ten-digit value in a box of 30 px", true, 30, {}, {"4294967294"}, 0, 0, TShows::Elided},
    {"an elided value, then a short one", true, 30, {}, {"4294967294", "25"}, 0, 0, TShows::OwnFont},
    {"a box widened after its value", true, 30, {}, {"4294967294"}, 90, 0, TShows::OwnFont},
    {"the smallest 32-bit value in a label of 40 px", false, 40, {}, {"-2147483648"}, 0, 0, TShows::Elided},
    {"a label widened after its value", false, 40, {}, {"-2147483648"}, 200, 0, TShows::OwnFont},
    {"a label narrowed after its value", false, 200, {}, {"-2147483648"}, 60, 0, TShows::SmallerFont},
    {"a label given a larger font after its value", false, 40, {}, {"123"}, 0, 26, TShows::SmallerFont},
    {"a label given a smaller font after a long value", false, 40, {}, {"65534"}, 0, 9, TShows::OwnFont},
    // The font of a style sheet is the one measured, and a smaller one drawn.
    {"five digits in a box of 30 px whose sheet gives 13 px", true, 30, {}, {"65534"}, 0, 0, TShows::SmallerFont,
     true, "font-size: 13px", 9},
    {"a long value in a label whose sheet gives 13 px", false, 40, {}, {"65534"}, 0, 0, TShows::SmallerFont, true,
     "font-size: 13px", 9},
    {"a short value in a label whose sheet gives 13 px", false, 40, {}, {"123"}, 0, 0, TShows::OwnFont, true,
     "font-size: 13px", 9},
};

// Test listings name the case as they name a text, where they showed the
// case's bytes (its texts' addresses among them), so that each test's name
// is the same in every build.
void PrintTo(const TFitCase& c, std::ostream* out)
{
    *out << ::testing::PrintToString(c.Name);
}

// The picture a control of the same kind draws of a text in a font (and a
// box in margins) set on it.
QImage DrawnAs(QWidget* control, const QString& text, const QFont& font, const QMargins& margins)
{
    const std::unique_ptr<QWidget> same = DrawingProbe(control, text, control->width(), font);
    if (auto* box = qobject_cast<QLineEdit*>(same.get())) {
        box->setAlignment(static_cast<QLineEdit*>(control)->alignment());
        box->setTextMargins(margins);
    } else {
        static_cast<QLabel*>(same.get())->setAlignment(static_cast<QLabel*>(control)->alignment());
    }
    return ControlPicture(same.get());
}

class ValueTextFit : public ::testing::TestWithParam<TFitCase> {};

TEST_P(ValueTextFit, ShowsTheValueWholeOrElidedWithItsWholeTextAsTooltip)
{
    GuiTestApp();
    const TFitCase& c = GetParam();
    QWidget window;
    window.resize(300, 60);
    window.show();
    QWidget* control = nullptr;
    QLineEdit* box = nullptr;
    QLabel* label = nullptr;
    if (c.Box) {
        box = MonitorValueEdit("ValueEdit", &window, {10, 10, c.Width, 20});
        box->setTextMargins(c.Margins);
        control = box;
    } else {
        label = new QLabel(&window);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(10, 10, c.Width, 20);
        control = label;
    }
    control->setFont(MonitorFont(c.OwnPixels));
    control->setStyleSheet(c.Sheet);
    control->show();
    std::unique_ptr<QSignalSpy> changes;
    if (box)
        changes = std::make_unique<QSignalSpy>(box, &QLineEdit::textChanged);
    for (const char* text : c.Texts) {
        if (box)
            box->setText(text);
        else
            ShowValueText(label, text);
    }
    if (c.ResizedTo > 0)
        control->resize(c.ResizedTo, control->height());
    const int own = c.FontPixels > 0 ? c.FontPixels : kOwnPixels;
    if (c.FontPixels > 0)
        control->setFont(MonitorFont(c.FontPixels));

    // The control holds the value; what it shows is the fit's.
    const QString whole = c.Texts.back();
    EXPECT_EQ(box ? box->text() : label->text(), whole);
    if (changes) {
        // Once per value, the fit adds none.
        ASSERT_EQ(changes->size(), qsizetype(c.Texts.size()));
        for (size_t i = 0; i < c.Texts.size(); ++i)
            EXPECT_EQ(changes->at(qsizetype(i)).at(0).toString(), c.Texts[i]) << i;
    }
    const TShownValue drawn = ShownValue(control);
    const QString shown = drawn.Text;
    const int pixels = QFontInfo(drawn.Font).pixelSize();
    EXPECT_GE(pixels, kFloorPixels);
    switch (c.Shows) {
    case TShows::OwnFont:
        EXPECT_EQ(pixels, own);
        EXPECT_EQ(shown, whole);
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->toolTip().toStdString();
        if (box && c.OwnMargins) {
            EXPECT_EQ(box->textMargins(), c.Margins);
        }
        break;
    case TShows::SmallerFont:
        EXPECT_LT(pixels, own);
        EXPECT_EQ(shown, whole);
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->toolTip().toStdString();
        break;
    case TShows::Elided:
        EXPECT_EQ(pixels, kFloorPixels);
        EXPECT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
        EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
        EXPECT_GT(shown.size(), 1) << "no digit of the value shows";
        EXPECT_EQ(control->toolTip(), whole);
        break;
    }
    // What it shows, it shows whole (a pixel may go to antialiasing), and
    // as the control draws that text in that font (a box in its own margins
    // or those beside its line).
    EXPECT_EQ(InkCut(control, shown, drawn.Font, 1), "") << shown.toStdString();
    const bool ownMargins = c.Shows == TShows::OwnFont && c.OwnMargins;
    const QMargins margins = ownMargins ? c.Margins : c.Margins - QMargins(2, 0, 2, 0);
    EXPECT_EQ(ControlPicture(control), DrawnAs(control, shown, drawn.Font, margins)) << shown.toStdString();
}

// A value label in a layout asks for its value's room, also after its value
// was elided in less, and shows the value whole again once it has the room.
TEST(ValueTextFitInLayout, ALabelKeepsItsValuesSizeAndShowsItWholeAgainWithRoom)
{
    GuiTestApp();
    QWidget window;
    window.resize(300, 60);
    auto* row = new QWidget(&window);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(row);
    label->setFont(MonitorFont(kOwnPixels));
    layout->addWidget(label);
    layout->addStretch(1);
    window.show();
    const QString value = "-2147483648";
    QLabel plain(value);
    plain.setFont(label->font());

    row->setGeometry(0, 0, 30, 20);  // less room than the value's
    ShowValueText(label, value);
    QApplication::processEvents();
    EXPECT_TRUE(ShownValue(label).Text.endsWith(kEllipsis)) << ShownValue(label).Text.toStdString();
    EXPECT_EQ(label->sizeHint(), plain.sizeHint());

    row->setGeometry(0, 0, 280, 20);
    QApplication::processEvents();
    EXPECT_EQ(label->width(), plain.sizeHint().width());
    EXPECT_EQ(ShownValue(label).Text, value);
    EXPECT_EQ(QFontInfo(ShownValue(label).Font).pixelSize(), kOwnPixels);
    EXPECT_TRUE(label->toolTip().isEmpty()) << label->toolTip().toStdString();
    EXPECT_EQ(InkCut(label, value, 1), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTextFit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TFitCase>& info) {
                             std::string name;
                             for (const char* p = info.param.Name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

}  // namespace ValueTextFitTest
