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
// it shows the value whole again when the layout has room for it. A box the
// fit draws shows its selection as a box drawing the shown text in the
// fit's font shows it, and a drag over it selects what the same drag selects
// of that box's line (a double-click the whole value); a tooltip the caller
// gave the control stays its own, and a showing tooltip follows the value;
// and a paint draws what the value's change measured, measuring nothing, as a
// label given the value it shows does.
#include "support/DrawnInk.h"
#include "support/GuiTestApp.h"
#include "support/PointerGestures.h"

#include "monitors/MonitorControls.h"
#include "monitors/MonitorFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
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

// The picture a control of the same kind draws of a text in a font (and a
// box in margins, with the characters from selection.first to
// selection.second selected) set on it.
QImage DrawnAs(QWidget* control, const QString& text, const QFont& font, const QMargins& margins,
               std::pair<int, int> selection = {})
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        const std::unique_ptr<QLineEdit> same = ShownLineProbe(box, text, font, margins);
        if (selection.second > selection.first)
            same->setSelection(selection.first, selection.second - selection.first);
        return ControlPicture(same.get());
    }
    const std::unique_ptr<QWidget> same = DrawingProbe(control, text, control->width(), font);
    static_cast<QLabel*>(same.get())->setAlignment(static_cast<QLabel*>(control)->alignment());
    return ControlPicture(same.get());
}

// A shown window with a value box of a width (as the monitors make it) or a
// right-aligned value label of it, not shown yet.
struct TValueWindow {
    TValueWindow(bool isBox, int width)
    {
        window.resize(300, 60);
        window.show();
        if (isBox) {
            control = box = MonitorValueEdit("ValueEdit", &window, {10, 10, width, 20});
        } else {
            control = label = new QLabel(&window);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setGeometry(10, 10, width, 20);
        }
    }
    // The box shown, holding a value.
    QLineEdit* ShownBox(const char* value)
    {
        box->show();
        box->setText(value);
        return box;
    }
    // The control given a value, and drawn.
    void Show(const char* value)
    {
        if (box)
            box->setText(value);
        else
            ShowValueText(label, value);
        ControlPicture(control);
    }
    QWidget window;
    QWidget* control = nullptr;
    QLineEdit* box = nullptr;
    QLabel* label = nullptr;
};

class ValueTextFit : public ::testing::TestWithParam<TFitCase> {};

TEST_P(ValueTextFit, ShowsTheValueWholeOrElidedWithItsWholeTextAsTooltip)
{
    GuiTestApp();
    const TFitCase& c = GetParam();
    TValueWindow w(c.Box, c.Width);
    QWidget* control = w.control;
    QLineEdit* box = w.box;
    QLabel* label = w.label;
    if (box)
        box->setTextMargins(c.Margins);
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

// Test listings name a case as they name a text, where they showed the
// case's bytes (its texts' addresses among them), so that each test's name
// is the same in every build.
template <typename Case>
    requires requires(const Case& c) { c.Name; }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << ::testing::PrintToString(c.Name);
}

// A case's name as a test's name: its letters and digits.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTextFit, ::testing::ValuesIn(kCases), CaseName<TFitCase>);

// The selection of a box that the fit draws shows as the box shows it, in
// the palette's highlight colours, over the part of the shown text that the
// selection covers; where the value is elided, its "…" stands for the
// characters it hides.
constexpr int kAtEllipsis = -1;     // the index of the shown "…"
constexpr int kAfterEllipsis = -2;  // the end of the shown text, "…" included

struct TSelectionCase {
    const char* Name;
    int Width;
    const char* Text;
    int Start, Length;  // the selection in the value; a length of -1 selects all (Select All)
    int ShownFrom, ShownTo;  // what it covers of the shown text
    bool OwnMargins;         // the box draws its value in its own margins
    bool Elided;
};

const TSelectionCase kSelectionCases[] = {
    {"a value its own font holds", 30, "105", 0, -1, 0, 3, true, false},
    {"four digits in the margins beside the line", 34, "1939", 0, -1, 0, 4, false, false},
    {"five digits in a smaller font", 30, "65534", 0, -1, 0, 5, false, false},
    {"two of five digits in a smaller font", 30, "65534", 1, 2, 1, 3, false, false},
    {"an elided value", 30, "4294967294", 0, -1, 0, kAfterEllipsis, false, true},
    {"the digits the ellipsis stands for", 30, "4294967294", 8, 2, kAtEllipsis, kAfterEllipsis, false, true},
    {"shown digits and hidden ones", 30, "4294967294", 1, 9, 1, kAfterEllipsis, false, true},
    {"shown digits alone", 30, "4294967294", 0, 2, 0, 2, false, true},
};

int ShownIndex(int index, const QString& shown)
{
    return index == kAtEllipsis ? int(shown.size()) - 1 : index == kAfterEllipsis ? int(shown.size()) : index;
}

class ValueTextFitSelection : public ::testing::TestWithParam<TSelectionCase> {};

TEST_P(ValueTextFitSelection, ShowsTheSelectionAsTheBoxDrawsItInItsOwnFont)
{
    GuiTestApp();
    const TSelectionCase& c = GetParam();
    TValueWindow w(true, c.Width);
    QLineEdit* box = w.ShownBox(c.Text);
    if (c.Length < 0)
        box->selectAll();
    else
        box->setSelection(c.Start, c.Length);
    ASSERT_TRUE(box->hasSelectedText());

    const TShownValue shown = ShownValue(box);
    ASSERT_EQ(shown.Text.endsWith(kEllipsis), c.Elided) << shown.Text.toStdString();
    const std::pair<int, int> covered(ShownIndex(c.ShownFrom, shown.Text), ShownIndex(c.ShownTo, shown.Text));
    const QMargins margins = c.OwnMargins ? box->textMargins() : box->textMargins() - QMargins(2, 0, 2, 0);
    const QImage picture = ControlPicture(box);
    EXPECT_EQ(picture, DrawnAs(box, shown.Text, shown.Font, margins, covered)) << shown.Text.toStdString();
    EXPECT_GT(PixelsOf(picture, box->palette().color(QPalette::Highlight)), 0) << "no highlight";
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTextFitSelection, ::testing::ValuesIn(kSelectionCases),
                         CaseName<TSelectionCase>);

// A drag over a box selects the characters it sweeps of what the box draws,
// as a box drawing the shown text in the fit's font and margins selects
// them of its own line, the "…" standing for the characters it hides (a
// drag that takes it in selects through the value's end); the highlight
// covers what was swept. A shift-press extends the selection from its
// anchor, and a double-click selects the whole value.
enum class TGesture { Drag, ShiftPress, DoubleClick };
// Where on the box: its edges, a third and half of its width, and the first
// place past the middle of the first or of the last character it draws (the
// "…" of an elided value).
enum class TAt { LeftEdge, Third, Middle, RightEdge, PastFirstMiddle, PastLastMiddle };

struct TPointerCase {
    const char* Name;
    int Width;
    const char* Text;
    bool Fitted;  // the fit draws the value, else the box
    bool Elided;
    TGesture Gesture;
    TAt From, To;  // a drag's press and release; a press, then the shift-press; a double-click's place
};

const TPointerCase kPointerCases[] = {
    {"a value its own font holds, over the whole box", 30, "105", false, false, TGesture::Drag, TAt::LeftEdge,
     TAt::RightEdge},
    {"a value its own font holds, double-clicked", 30, "105", false, false, TGesture::DoubleClick, TAt::Middle,
     TAt::Middle},
    {"four digits in the margins, over the whole box", 34, "1939", true, false, TGesture::Drag, TAt::LeftEdge,
     TAt::RightEdge},
    {"four digits in the margins, to the first digit", 34, "1939", true, false, TGesture::Drag, TAt::LeftEdge,
     TAt::PastFirstMiddle},
    {"four digits in the margins, to the last digit", 34, "1939", true, false, TGesture::Drag, TAt::Third,
     TAt::PastLastMiddle},
    {"five digits in a smaller font, over the whole box", 30, "65534", true, false, TGesture::Drag, TAt::LeftEdge,
     TAt::RightEdge},
    {"five digits in a smaller font, over the right half", 30, "65534", true, false, TGesture::Drag, TAt::Middle,
     TAt::RightEdge},
    {"five digits in a smaller font, from the right edge to a third", 30, "65534", true, false, TGesture::Drag,
     TAt::RightEdge, TAt::Third},
    {"five digits in a smaller font, shift-pressed", 30, "65534", true, false, TGesture::ShiftPress, TAt::Third,
     TAt::RightEdge},
    {"five digits in a smaller font, double-clicked", 30, "65534", true, false, TGesture::DoubleClick, TAt::Third,
     TAt::Third},
    {"an elided value, over the whole box", 30, "4294967294", true, true, TGesture::Drag, TAt::LeftEdge,
     TAt::RightEdge},
    {"an elided value, over the right half", 30, "4294967294", true, true, TGesture::Drag, TAt::Middle,
     TAt::RightEdge},
    {"an elided value, a drag ending on the ellipsis", 30, "4294967294", true, true, TGesture::Drag, TAt::LeftEdge,
     TAt::PastLastMiddle},
    {"an elided value, a drag starting inside", 30, "4294967294", true, true, TGesture::Drag, TAt::Third,
     TAt::Middle},
    {"an elided value, from the ellipsis to a third", 30, "4294967294", true, true, TGesture::Drag,
     TAt::PastLastMiddle, TAt::Third},
    {"an elided value, shift-pressed to the right edge", 30, "4294967294", true, true, TGesture::ShiftPress,
     TAt::Middle, TAt::RightEdge},
    {"an elided value, shift-pressed to the left edge", 30, "4294967294", true, true, TGesture::ShiftPress,
     TAt::Third, TAt::LeftEdge},
    {"an elided negative value, double-clicked", 30, "-2147483648", true, true, TGesture::DoubleClick, TAt::Middle,
     TAt::Middle},
};

class ValueTextFitPointer : public ::testing::TestWithParam<TPointerCase> {};

TEST_P(ValueTextFitPointer, SelectsWhatTheGestureSweepsOfWhatTheBoxDraws)
{
    GuiTestApp();
    const TPointerCase& c = GetParam();
    TValueWindow w(true, c.Width);
    QLineEdit* box = w.ShownBox(c.Text);
    const QString whole = c.Text;
    const TShownValue shown = ShownValue(box);
    ASSERT_EQ(!shown.Own, c.Fitted);
    ASSERT_EQ(shown.Text.endsWith(kEllipsis), c.Elided) << shown.Text.toStdString();
    // A box drawing the same characters at the same places.
    const std::unique_ptr<QLineEdit> drawn = ShownLineProbe(box, shown.Text, shown.Font, shown.Margins);
    ASSERT_TRUE(ControlPicture(box) == ControlPicture(drawn.get()));
    const auto x = [&](TAt at) {
        switch (at) {
        case TAt::LeftEdge:
            return 0;
        case TAt::Third:
            return c.Width / 3;
        case TAt::Middle:
            return c.Width / 2;
        case TAt::RightEdge:
            return c.Width - 1;
        case TAt::PastFirstMiddle:
        case TAt::PastLastMiddle:
            break;
        }
        // The first place whose cursor, in the line drawn, is after the
        // character.
        const int after = at == TAt::PastFirstMiddle ? 1 : int(shown.Text.size());
        int past = 0;
        while (past < c.Width && drawn->cursorPositionAt({past, box->height() / 2}) < after)
            ++past;
        return past;
    };
    const int from = x(c.From), to = x(c.To);
    for (QLineEdit* b : {drawn.get(), box}) {
        switch (c.Gesture) {
        case TGesture::Drag:
            DragAcross(b, from, to);
            break;
        case TGesture::ShiftPress:
            DragAcross(b, from, from);
            DragAcross(b, to, to, Qt::ShiftModifier);
            break;
        case TGesture::DoubleClick:
            DoubleClickAt(b, from);
            break;
        }
    }
    if (c.Gesture == TGesture::DoubleClick)
        drawn->selectAll();  // the whole value, where a box selects a word
    const std::pair<int, int> swept = ValueSelectionOf(drawn.get(), whole);
    ASSERT_NE(swept.first, swept.second) << "the gesture selects nothing";
    EXPECT_EQ(SelectionOf(box), swept) << box->selectedText().toStdString() << " where "
                                       << whole.mid(swept.first, swept.second - swept.first).toStdString()
                                       << " is drawn under the pointer";
    EXPECT_TRUE(ControlPicture(box) == ControlPicture(drawn.get())) << "the highlight covers other characters";
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTextFitPointer, ::testing::ValuesIn(kPointerCases), CaseName<TPointerCase>);

// A tooltip the caller gives a value control (a hint) stays its own: while
// a value is elided the tooltip shows the whole value with the hint on the
// line below, and once a value fits again the hint alone, whenever the
// caller gave it.
struct TTipCase {
    const char* Name;
    bool Box;                        // a value box of 30 px, else a value label of 40 px
    const char* HintBefore;          // the caller's tooltip before the values ("": none)
    std::vector<const char*> Texts;  // the values in turn
    const char* HintAfter;           // the caller's tooltip given after them (nullptr: none)
    std::vector<const char*> Later;  // the values after that
    const char* Shows;               // the control's tooltip then
};

const TTipCase kTipCases[] = {
    {"a hint and an elided value", true, "Sub-tank A/D", {"4294967294"}, nullptr, {}, "4294967294\nSub-tank A/D"},
    {"a hint, an elided value, then a short one", true, "Sub-tank A/D", {"4294967294", "25"}, nullptr, {},
     "Sub-tank A/D"},
    {"a hint and a short value", true, "Sub-tank A/D", {"25"}, nullptr, {}, "Sub-tank A/D"},
    {"a hint given while the value is elided", true, "", {"4294967294"}, "Sub-tank A/D", {},
     "4294967294\nSub-tank A/D"},
    {"a hint given while elided, then a short value", true, "", {"4294967294"}, "Sub-tank A/D", {"25"},
     "Sub-tank A/D"},
    {"a hint taken back while the value is elided", true, "Sub-tank A/D", {"4294967294"}, "", {}, "4294967294"},
    {"a hint taken back, then a short value", true, "Sub-tank A/D", {"4294967294"}, "", {"25"}, ""},
    {"a rich-text hint and an elided value", true, "<b>A/D</b> reading", {"4294967294"}, nullptr, {},
     "4294967294<br><b>A/D</b> reading"},
    {"a label's hint and its elided value", false, "UV lamp", {"-2147483648"}, nullptr, {},
     "-2147483648\nUV lamp"},
    {"a label's hint, an elided value, then a short one", false, "UV lamp", {"-2147483648", "7"}, nullptr, {},
     "UV lamp"},
};

class ValueTextFitTooltip : public ::testing::TestWithParam<TTipCase> {};

TEST_P(ValueTextFitTooltip, KeepsTheCallersTooltip)
{
    GuiTestApp();
    const TTipCase& c = GetParam();
    TValueWindow w(c.Box, c.Box ? 30 : 40);
    QWidget* control = w.control;
    QLineEdit* box = w.box;
    QLabel* label = w.label;
    control->setFont(MonitorFont(kOwnPixels));
    control->show();
    control->setToolTip(c.HintBefore);
    // Each value shown and drawn.
    const auto show = [&](const std::vector<const char*>& texts) {
        for (const char* text : texts) {
            if (box)
                box->setText(text);
            else
                ShowValueText(label, text);
            ControlPicture(control);
        }
    };
    show(c.Texts);
    if (c.HintAfter) {
        control->setToolTip(c.HintAfter);
        ControlPicture(control);
    }
    show(c.Later);
    EXPECT_EQ(control->toolTip().toStdString(), c.Shows);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTextFitTooltip, ::testing::ValuesIn(kTipCases), CaseName<TTipCase>);

// While a value control's tooltip is showing, a new value that changes the
// control's tooltip shows the new tooltip in its place, or hides it when the
// control has none now (a short value and no hint); a tooltip shown for
// another control is not touched.
struct TShowingTipCase {
    const char* Name;
    bool Box;           // a value box of 30 px, else a value label of 40 px
    const char* Hint;   // the caller's tooltip ("": none)
    const char* Value;  // the value while the tooltip comes up
    const char* Next;   // the value after it
    const char* Shows;  // the tooltip showing then (nullptr: none)
};

const TShowingTipCase kShowingTipCases[] = {
    {"an elided value, then a short one", true, "", "4294967294", "25", nullptr},
    {"an elided value, then another", true, "", "4294967294", "4294967293", "4294967293"},
    {"a hint, an elided value, then a short one", true, "Sub-tank A/D", "4294967294", "25", "Sub-tank A/D"},
    {"a hint, an elided value, then another", true, "Sub-tank A/D", "4294967294", "4294967293",
     "4294967293\nSub-tank A/D"},
    {"a hint, a short value, then an elided one", true, "Sub-tank A/D", "25", "4294967294",
     "4294967294\nSub-tank A/D"},
    {"a hint, a short value, then another", true, "Sub-tank A/D", "25", "26", "Sub-tank A/D"},
    {"a label's elided value, then a short one", false, "", "-2147483648", "7", nullptr},
    {"a label's elided value, then another", false, "", "-2147483648", "-2147483647", "-2147483647"},
    {"a label's hint, an elided value, then a short one", false, "UV lamp", "-2147483648", "7", "UV lamp"},
};

// A shown window with a value control whose tooltip may show: the window
// settled (active, its events run), so that nothing but the fit hides it.
struct TTipWindow : TValueWindow {
    TTipWindow(bool isBox, int width) : TValueWindow(isBox, width)
    {
        HideTooltip();
        control->setFont(MonitorFont(kOwnPixels));
        control->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }
    ~TTipWindow() { HideTooltip(); }
};

class ValueTextFitShowingTooltip : public ::testing::TestWithParam<TShowingTipCase> {};

TEST_P(ValueTextFitShowingTooltip, FollowsTheValue)
{
    GuiTestApp();
    const TShowingTipCase& c = GetParam();
    TTipWindow w(c.Box, c.Box ? 30 : 40);
    w.control->setToolTip(c.Hint);
    w.Show(c.Value);
    RestPointerOn(w.control);
    ASSERT_TRUE(QToolTip::isVisible());
    ASSERT_EQ(QToolTip::text(), w.control->toolTip());
    w.Show(c.Next);
    if (c.Shows) {
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), c.Shows);
    } else {
        // Hidden as a tooltip hides, well before its time is up.
        EXPECT_TRUE(WaitProcessingEvents([] { return !QToolTip::isVisible(); }, 5000))
            << "still shows " << QToolTip::text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTextFitShowingTooltip, ::testing::ValuesIn(kShowingTipCases),
                         CaseName<TShowingTipCase>);

TEST(ValueTextFitShowingTooltip, AnotherControlsTooltipIsNotTouched)
{
    GuiTestApp();
    TTipWindow w(true, 30);
    QLineEdit* other = MonitorValueEdit("OtherEdit", &w.window, {10, 35, 30, 20});
    other->show();
    for (QLineEdit* box : {w.box, other})
        box->setText("4294967294");
    RestPointerOn(w.box);
    RestPointerOn(other);  // the pointer moved on
    ASSERT_TRUE(QToolTip::isVisible());
    w.Show("4294967293");
    EXPECT_EQ(QToolTip::text().toStdString(), "4294967294") << "the other box's tooltip shows the first box's value";
    other->setText("4294967292");
    EXPECT_EQ(QToolTip::text().toStdString(), "4294967292") << "the other box's tooltip does not follow its value";
}

// The fit measures a value when the value, the room, the font or the style
// changes, and a paint only draws what it measured: a box that the fit
// draws asks its style for the room of its line (its contents, its cursor's
// width) no more often than a plain box, which lays its line out when its
// text changes, at a paint and at a value's change alike.
class TRoomQueries : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_LineEditContents)
            ++queries[widget];
        return QProxyStyle::subElementRect(element, option, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TextCursorWidth)
            ++queries[widget];
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    mutable std::map<const QWidget*, int> queries;
};

TEST(ValueTextFitMeasure, APaintDrawsWhatTheValuesChangeMeasured)
{
    GuiTestApp();
    TRoomQueries style;  // outlives the boxes
    TValueWindow w(true, 30);
    QLineEdit* fitted = w.box;
    auto* plain = new QLineEdit(&w.window);
    plain->setReadOnly(true);
    plain->setFrame(false);
    plain->setFont(fitted->font());
    plain->setAlignment(fitted->alignment());
    plain->setGeometry(10, 35, 30, 20);
    for (QLineEdit* box : {fitted, plain}) {
        box->setStyle(&style);
        box->show();
        box->setText("4294967294");
        ControlPicture(box);
    }
    ASSERT_TRUE(ShownValue(fitted).Text.endsWith(kEllipsis));  // the fit draws it

    style.queries.clear();
    for (int paint = 0; paint < 3; ++paint)
        for (QLineEdit* box : {fitted, plain})
            ControlPicture(box);
    EXPECT_LE(style.queries[fitted], style.queries[plain]) << "at the paints of an unchanged value";

    style.queries.clear();
    for (QLineEdit* box : {fitted, plain}) {
        box->setText("4294967293");
        ControlPicture(box);
    }
    EXPECT_LE(style.queries[fitted], style.queries[plain]) << "at a value's change and its paint";
    EXPECT_TRUE(ShownValue(fitted).Text.endsWith(kEllipsis));
}

// The paints of an unchanged value that the fit draws (a box's or a label's,
// elided or in a smaller font) measure nothing of it (fonts, elision), and a
// change of the value measures it once.
struct TMeasureCase {
    const char* Name;
    bool Box;
    int Width;
    const char* Value;
    const char* Next;  // of the same width
    bool Elided;
};

const TMeasureCase kMeasureCases[] = {
    {"an elided value in a box", true, 30, "4294967294", "4294967293", true},
    {"five digits in a box in a smaller font", true, 30, "65534", "65533", false},
    {"an elided value in a label", false, 40, "-2147483648", "-2147483647", true},
    {"a long value in a label in a smaller font", false, 60, "-2147483648", "-2147483647", false},
};

class ValueTextFitMeasurements : public ::testing::TestWithParam<TMeasureCase> {};

TEST_P(ValueTextFitMeasurements, APaintOfAnUnchangedValueMeasuresNothing)
{
    GuiTestApp();
    const TMeasureCase& c = GetParam();
    TValueWindow w(c.Box, c.Width);
    w.control->setFont(MonitorFont(kOwnPixels));
    w.control->show();
    w.Show(c.Value);
    const TShownValue shown = ShownValue(w.control);
    ASSERT_FALSE(shown.Own);  // the fit draws it
    ASSERT_EQ(shown.Text.endsWith(kEllipsis), c.Elided) << shown.Text.toStdString();

    const int measured = ValueMeasurements(w.control);
    for (int paint = 0; paint < 3; ++paint)
        ControlPicture(w.control);
    EXPECT_EQ(ValueMeasurements(w.control), measured) << "at the paints of an unchanged value";

    w.Show(c.Next);
    for (int paint = 0; paint < 3; ++paint)
        ControlPicture(w.control);
    EXPECT_EQ(ValueMeasurements(w.control), measured + 1) << "at a value's change and its paints";
    EXPECT_FALSE(ShownValue(w.control).Own);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTextFitMeasurements, ::testing::ValuesIn(kMeasureCases),
                         CaseName<TMeasureCase>);

// A value label given the value it shows again, as a poll that leaves the
// value as it was gives it, measures nothing, as a value box is not written
// then; a new value measures once. A value in the label's own font, and one
// the fit draws elided.
TEST(ValueTextFitMeasure, ALabelGivenTheValueItShowsMeasuresNothing)
{
    GuiTestApp();
    for (const char* value : {"7", "-2147483648"}) {
        SCOPED_TRACE(value);
        TValueWindow w(false, 40);
        w.control->setFont(MonitorFont(kOwnPixels));
        w.control->show();
        w.Show(value);
        const int measured = ValueMeasurements(w.control);
        for (int poll = 0; poll < 3; ++poll)
            w.Show(value);
        EXPECT_EQ(ValueMeasurements(w.control), measured) << "at the polls of an unchanged value";
        EXPECT_EQ(ShownValue(w.control).Text.endsWith(kEllipsis), std::string(value).size() > 1);
        w.Show("8");
        EXPECT_EQ(ValueMeasurements(w.control), measured + 1) << "at a value's change";
        EXPECT_EQ(ShownValue(w.control).Text, "8");
    }
}

}  // namespace ValueTextFitTest
