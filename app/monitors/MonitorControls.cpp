#include "monitors/MonitorControls.h"

#include "common/Panel.h"
#include "monitor/MonitorCodeTables.h"
#include "monitors/MonitorFont.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <functional>

namespace MonitorControls {

// The properties that keep a value control's own font while a smaller one
// shows, and the font the fit gave it.
constexpr const char* kOwnFont = "ValueFont";
constexpr const char* kFittedFont = "FittedValueFont";
// A line edit keeps this much room on each side of its text, inside its
// contents and text margins (value boxes have no text margins of their own).
constexpr int kLineEditMargin = 2;

// The control's own font: the one it has, unless that is the font an
// earlier fit gave it.
QFont OwnFont(QWidget* w)
{
    const QVariant own = w->property(kOwnFont), fitted = w->property(kFittedFont);
    if (own.isValid() && fitted.isValid() && fitted.value<QFont>() == w->font())
        return own.value<QFont>();
    w->setProperty(kOwnFont, w->font());
    return w->font();
}

// The font in which the text fits the room (fits: the text's width in a
// font against the room), the own font or smaller, by a pixel or half a
// point at a time; the smallest size when none holds it.
QFont FittingFont(const QFont& own, const std::function<bool(const QFont&)>& fits)
{
    QFont font = own;
    const bool pixels = own.pixelSize() > 0;
    for (;;) {
        if (fits(font))
            return font;
        if (pixels ? font.pixelSize() <= 1 : font.pointSizeF() <= 1)
            return font;
        if (pixels)
            font.setPixelSize(font.pixelSize() - 1);
        else
            font.setPointSizeF(std::max(1.0, font.pointSizeF() - 0.5));
    }
}

// Gives the control the font a fit chose, and remembers it as chosen.
void SetFittedFont(QWidget* w, const QFont& font)
{
    if (w->font() != font)
        w->setFont(font);
    w->setProperty(kFittedFont, w->font());
}

// Fits the box's text: its own font and margins where they hold it.
void FitValueText(QLineEdit* box)
{
    const QFont own = OwnFont(box);
    const QString text = box->text();
    // The room of the line as the box lays its text out: its contents less
    // the frame and its own margins on each side; the text takes its width,
    // rounded, and a pixel for the cursor. A text too wide for it takes the
    // margins too (negative text margins hand them to the line), then a
    // smaller font.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const int contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width();
    const auto fitsIn = [&text](int room) {
        return [&text, room](const QFont& f) {
            return text.isEmpty() || int(std::lround(QFontMetricsF(f).horizontalAdvance(text))) + 1 <= room;
        };
    };
    const bool withMargins = fitsIn(contents - 2 * kLineEditMargin)(own);
    box->setTextMargins(withMargins ? QMargins() : QMargins(-kLineEditMargin, 0, -kLineEditMargin, 0));
    SetFittedFont(box, withMargins ? own : FittingFont(own, fitsIn(contents)));
}

}  // namespace MonitorControls

QLabel* MonitorTitleLabel(const QString& name, const QString& text, QWidget* parent, const QRect& at, int pixels)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(MonitorFont(pixels));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(at);
    SetFontColour(label, QColor(0x30, 0x30, 0x30));
    return label;
}

TPanel* MonitorShape(const QString& name, QWidget* parent, const QRect& at, const QColor& pen, const QColor& brush)
{
    auto* shape = new TPanel(name, parent, brush);
    shape->setGeometry(at);
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Plain);
    SetFontColour(shape, pen);
    return shape;
}

QLabel* MonitorCentredLabel(const QString& name, QWidget* parent, const QRect& at, int pixels, bool bold,
                            const char* family)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(MonitorFont(pixels, bold, family));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLineEdit* MonitorValueEdit(const QString& name, QWidget* parent, const QRect& at)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFont(MonitorFont(13));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setGeometry(at);
    KeepValueTextWhole(edit);
    return edit;
}

void KeepValueTextWhole(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { MonitorControls::FitValueText(box); });
}

void ShowValueText(QLabel* label, const QString& text)
{
    const QFont own = MonitorControls::OwnFont(label);
    label->setText(text);
    const int margin = label->margin();
    int room = label->contentsRect().width() - 2 * margin;
    if (label->indent() > 0)
        room -= label->indent();
    const QFont font = MonitorControls::FittingFont(own, [&](const QFont& f) {
        return text.isEmpty() || std::ceil(QFontMetricsF(f).horizontalAdvance(text)) <= room;
    });
    MonitorControls::SetFittedFont(label, font);
}

void PaintValueEdit(QLineEdit* edit, const QColor& back, const QColor& text)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Text, text);
    edit->setPalette(palette);
}

TUnitColumn MonitorUnitColumn(QWidget* parent, int n, int height)
{
    const QString number = QString::number(n);
    TUnitColumn c;
    c.Panel = new TPanel("Unit" + number + "Panel", parent);
    c.Panel->setGeometry(150 + 50 * (n - 1), 10, 40, height);
    MonitorShape("U" + number + "_Back_Shape", c.Panel, {0, 0, 40, height}, QColor(0x80, 0x80, 0x80));
    c.Num = MonitorCentredLabel("H" + number + "_Num_Label", c.Panel, {5, 10, 30, 20}, 19, true, "Arial");
    c.Num->setText(number);
    SetFontColour(c.Num, QColor(0x10, 0x10, 0x10));
    c.Colour = new TPanel("U" + number + "_Color_Shape", c.Panel);
    c.Colour->setGeometry(5, 35, 30, 18);
    c.Slc = MonitorCentredLabel("H" + number + "_Slc_Label", c.Panel, {5, 35, 30, 18}, 13, false, "Arial");
    auto* bevel = new QFrame(c.Panel);
    bevel->setObjectName("H" + number + "_Unit_Bevel");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(3, 55, 34, 5);
    return c;
}

void ApplySlotColour(QLabel* name, TPanel* mark, int code)
{
    const slot_color_data& row = HeadColorTable(code);
    name->setText(QString::fromUtf8(row.name));
    SetFontColour(name, BgrColour(row.text_color));
    mark->SetColour(BgrColour(row.back_color));
}
