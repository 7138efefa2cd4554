#include "monitors/valuefit/ValueFitMeasure.h"

#include "monitors/valuefit/ValueControlFrames.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ValueFitMeasure {

// The smallest size a value is drawn in: a text that this size does not hold
// shows its start, elided, and its whole value as the control's tooltip.
constexpr int kFloorPixels = 7;

// A font's height in pixels, also for a font sized in points.
int Pixels(const QFont& f)
{
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

}  // namespace ValueFitMeasure

QString TValueFitMeasure::Value(const QWidget* control)
{
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->displayText();
    return static_cast<const QLabel*>(control)->text();
}

TValueFitMeasure::TFor TValueFitMeasure::For(const QWidget* control)
{
    TFor f;
    f.Text = Value(control);
    f.Contents = control->contentsRect();
    f.Font = control->font();
    f.Direction = control->layoutDirection();
    f.Style = control->style();
    if (auto* box = qobject_cast<const QLineEdit*>(control)) {
        f.TextMargins = box->textMargins();
        f.Alignment = int(box->alignment());
        f.Frame = box->hasFrame();
    } else {
        auto* label = static_cast<const QLabel*>(control);
        f.Alignment = int(label->alignment());
        f.Margin = label->margin();
        f.Indent = label->indent();
        f.FrameWidth = label->frameWidth();
    }
    return f;
}

TShownValue TValueFitMeasure::Measure(const QWidget* control, bool room)
{
    const TFor now = For(control);
    TFor sameValue = for_;
    sameValue.Text = now.Text;
    auto* box = qobject_cast<const QLineEdit*>(control);
    if (box && (room || !roomKnown_ || !(sameValue == now)))
        MeasureRoom(box);
    for_ = now;
    ++measurements_;
    return box ? FitBox(box) : FitLabel(static_cast<const QLabel*>(control));
}

// The font in which the text fits the room (fits: the text's width in a
// font against the room), the own font or smaller, by a pixel or half a
// point at a time, down to the floor (or the own font when that is smaller
// still); nothing when none holds it. floor: the smallest font tried.
std::optional<QFont> TValueFitMeasure::FittingFont(const QFont& own, const std::function<bool(const QFont&)>& fits,
                                                   QFont& floor)
{
    using ValueFitMeasure::Pixels;
    const int least = std::min(ValueFitMeasure::kFloorPixels, Pixels(own));
    QFont font = own;
    for (;;) {
        floor = font;
        if (fits(font))
            return font;
        QFont smaller = font;
        if (font.pixelSize() > 0)
            smaller.setPixelSize(font.pixelSize() - 1);
        else if (font.pointSizeF() > 0.5)
            smaller.setPointSizeF(font.pointSizeF() - 0.5);
        if (smaller == font || Pixels(smaller) < least)
            return std::nullopt;
        font = smaller;
    }
}

// The room of the box's line as the box lays its text out: its contents as
// the style gives them (the text margins and the line's own margins come off
// them), and the cursor's width, which the text leaves free.
void TValueFitMeasure::MeasureRoom(const QLineEdit* box)
{
    const QStyleOptionFrame option = ValueBoxFrame(box);
    contents_ = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    cursor_ = box->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, box);
    roomKnown_ = true;
}

// The label's value in its own font, else the largest smaller size of it
// that holds the value in the label's room, else elided at the floor.
TShownValue TValueFitMeasure::FitLabel(const QLabel* label)
{
    const QString whole = label->text();
    const QFont own = label->font();
    const int room = ValueLabelTextRect(label, whole).width();
    const auto fits = [&](const QFont& f) {
        return whole.isEmpty() || std::ceil(QFontMetricsF(f).horizontalAdvance(whole)) <= room;
    };
    QFont floor;
    if (const std::optional<QFont> font = FittingFont(own, fits, floor))
        return {whole, *font, {}, *font == own};
    return {QFontMetricsF(floor).elidedText(whole, Qt::ElideRight, room), floor, {}, false};
}

// The box's value in its own font and margins where they hold it; a longer
// value first takes the margins beside the line (negative text margins hand
// them to it), then the largest smaller size of the font that holds it, else
// it shows elided at the floor.
TShownValue TValueFitMeasure::FitBox(const QLineEdit* box) const
{
    const QString whole = box->displayText();
    const QFont own = box->font();
    const QMargins ownMargins = box->textMargins();
    // The room of the line: the box's contents less its text margins and the
    // line's own margins; the text takes its width, rounded, and the cursor's.
    const int line = contents_.width() - ownMargins.left() - ownMargins.right();
    const auto fitsIn = [&](int room) {
        return [&, room](const QFont& f) {
            return whole.isEmpty() || int(std::lround(QFontMetricsF(f).horizontalAdvance(whole))) + cursor_ <= room;
        };
    };
    if (fitsIn(line - 2 * kLineEditMargin)(own))
        return {whole, own, ownMargins, true};
    const QMargins wider = ownMargins - QMargins(kLineEditMargin, 0, kLineEditMargin, 0);
    QFont floor;
    if (const std::optional<QFont> font = FittingFont(own, fitsIn(line), floor))
        return {whole, *font, wider, false};
    // The longest start whose width, rounded, leaves the cursor its room.
    const qreal width = line - cursor_ + 0.5 - 1.0 / 64;
    return {QFontMetricsF(floor).elidedText(whole, Qt::ElideRight, width), floor, wider, false};
}
