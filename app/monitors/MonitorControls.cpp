#include "monitors/MonitorControls.h"

#include "common/Panel.h"
#include "monitor/MonitorCodeTables.h"
#include "monitors/MonitorFont.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace MonitorControls {

// The smallest size a value is drawn in: a text that this size does not hold
// shows its start, elided, and its whole value as the control's tooltip.
constexpr int kFloorPixels = 7;
// A line edit keeps this much room on each side of its line, inside its
// contents and text margins, and this much above or below a line aligned to
// its top or bottom; no style metric gives them.
constexpr int kLineEditMargin = 2;
constexpr int kLineEditVerticalMargin = 1;

// A font's height in pixels, also for a font sized in points.
int Pixels(const QFont& f)
{
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

// The font in which the text fits the room (fits: the text's width in a
// font against the room), the own font or smaller, by a pixel or half a
// point at a time, down to the floor (or the own font when that is smaller
// still); nothing when none holds it. floor: the smallest font tried.
std::optional<QFont> FittingFont(const QFont& own, const std::function<bool(const QFont&)>& fits, QFont& floor)
{
    const int least = std::min(kFloorPixels, Pixels(own));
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

// The frame of a box as the box itself describes it to its style.
QStyleOptionFrame BoxOption(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

// The frame of a label as the label itself describes it to its style.
QStyleOptionFrame LabelFrameOption(const QLabel* label)
{
    QStyleOptionFrame option;
    option.initFrom(label);
    option.frameShape = label->frameShape();
    option.rect = label->frameRect();
    switch (label->frameShape()) {
    case QFrame::Box:
    case QFrame::HLine:
    case QFrame::VLine:
    case QFrame::StyledPanel:
    case QFrame::Panel:
        option.lineWidth = label->lineWidth();
        option.midLineWidth = label->midLineWidth();
        break;
    default:
        option.lineWidth = label->frameWidth();
        break;
    }
    if (label->frameShadow() == QFrame::Sunken)
        option.state |= QStyle::State_Sunken;
    else if (label->frameShadow() == QFrame::Raised)
        option.state |= QStyle::State_Raised;
    return option;
}

// Where a label lays its text out: its contents less its margin, and its
// indent (or, framed without one, half an x of its font) on the aligned side.
QRect LabelTextRect(const QLabel* label, const QString& text)
{
    const int margin = label->margin();
    QRect r = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align =
        QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

// What a value control draws: its value in its own font (and a box in its
// own margins), else in what the fit chose.
struct TShown {
    QString Text;
    QFont Font;
    QMargins Margins;
    bool Own = true;  // as the control draws it itself
};

// What a fit was measured for: the value and all of the control that places
// it or gives it its room. A paint that finds the control changed in one of
// them without an event of its own (a label's text set directly, a box's
// text margins) measures again; any other paint only draws.
struct TFitFor {
    QString Text;
    QRect Contents;
    QFont Font;
    QMargins TextMargins;  // a box's
    int Alignment = 0;
    bool Frame = false;  // a box's
    int Margin = 0;      // a label's margin, indent and frame
    int Indent = 0;
    int FrameWidth = 0;
    Qt::LayoutDirection Direction = Qt::LeftToRight;
    const QStyle* Style = nullptr;
    bool operator==(const TFitFor&) const = default;
};

// A value control's value, kept as the control's text, drawn whole: the
// control draws it itself where its own font (and a box's own margins) hold
// it; else this draws it, where the control would, in the margins and the
// font the fit chose for it, or its start elided at the floor, with the
// whole value as the control's tooltip, above the tooltip its caller gave
// it (given back when the value fits again). Nothing of the control (text,
// font, margins) is changed, so that what reads the control reads its
// value, the value changes once, and a label's size hint stays its value's.
// Made at the control's first value, as its child. The value is measured
// when it changes and when the control is resized, restyled or given
// another font; the fit keeps what it measured and laid out, and a paint
// draws that.
class TValueFit : public QObject {
public:
    static TValueFit* Of(QWidget* control)
    {
        if (TValueFit* fit = Find(control))
            return fit;
        return new TValueFit(control);
    }
    static TValueFit* Find(const QWidget* control)
    {
        for (QObject* child : control->children())
            if (auto* fit = dynamic_cast<TValueFit*>(child))
                return fit;
        return nullptr;
    }

    // The value changed: fit it again (and measure the room again where
    // the control changed otherwise too).
    const TShown& Fit() { return Refit(false); }

    // What the control draws: the kept fit, or a new one where the control
    // changed since.
    const TShown& Shown()
    {
        if (!(FitFor() == fitFor_))
            return Fit();
        return shown_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::StyleChange:
                Refit(true);
                break;
            case QEvent::ToolTipChange:
                // The caller's own tooltip, shown as the caller gave it or
                // below the whole of an elided value.
                if (!settingTip_) {
                    callerTip_ = control_->toolTip();
                    ShowTip();
                }
                break;
            case QEvent::Paint:
                if (!Shown().Own) {
                    if (auto* box = qobject_cast<QLineEdit*>(control_))
                        PaintBox(box);
                    else
                        PaintLabel(static_cast<QLabel*>(control_));
                    return true;
                }
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit TValueFit(QWidget* control) : QObject(control), control_(control), callerTip_(control->toolTip())
    {
        control->installEventFilter(this);
    }

    // Fits the value (room: the control was resized, restyled or given
    // another font, so that its room is measured again too).
    const TShown& Refit(bool room)
    {
        if (fitting_)
            return shown_;  // the polish of the fit itself
        fitting_ = true;
        // Measured in the font the control is drawn in, that of its style
        // sheet too.
        control_->ensurePolished();
        const TFitFor now = FitFor();
        TFitFor sameValue = fitFor_;
        sameValue.Text = now.Text;
        auto* box = qobject_cast<QLineEdit*>(control_);
        if (box && (room || !roomKnown_ || !(sameValue == now)))
            MeasureRoom(box);
        fitFor_ = now;
        shown_ = box ? FitBox(box) : FitLabel(static_cast<QLabel*>(control_));
        if (!shown_.Own) {
            if (box)
                LayOutBox(box);
            else
                LayOutLabel(static_cast<QLabel*>(control_));
        }
        ShowTip();
        fitting_ = false;
        return shown_;
    }

    // The room of the box's line as the box lays its text out: its contents
    // as the style gives them (the text margins and the line's own margins
    // come off them), and the cursor's width, which the text leaves free.
    void MeasureRoom(const QLineEdit* box)
    {
        const QStyleOptionFrame option = BoxOption(box);
        contents_ = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        cursor_ = box->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, box);
        roomKnown_ = true;
    }

    QString Text() const
    {
        if (auto* box = qobject_cast<QLineEdit*>(control_))
            return box->displayText();
        return static_cast<QLabel*>(control_)->text();
    }

    TFitFor FitFor() const
    {
        TFitFor f;
        f.Text = Text();
        f.Contents = control_->contentsRect();
        f.Font = control_->font();
        f.Direction = control_->layoutDirection();
        f.Style = control_->style();
        if (auto* box = qobject_cast<QLineEdit*>(control_)) {
            f.TextMargins = box->textMargins();
            f.Alignment = int(box->alignment());
            f.Frame = box->hasFrame();
        } else {
            auto* label = static_cast<QLabel*>(control_);
            f.Alignment = int(label->alignment());
            f.Margin = label->margin();
            f.Indent = label->indent();
            f.FrameWidth = label->frameWidth();
        }
        return f;
    }

    // The caller's tooltip, or while the value is elided its whole text with
    // the caller's tooltip on the line below.
    void ShowTip()
    {
        const QString whole = Text();
        QString tip = callerTip_;
        if (shown_.Text != whole) {
            if (callerTip_.isEmpty())
                tip = whole;
            else if (Qt::mightBeRichText(callerTip_))
                tip = whole.toHtmlEscaped() + "<br>" + callerTip_;
            else
                tip = whole + '\n' + callerTip_;
        }
        if (control_->toolTip() == tip)
            return;
        settingTip_ = true;
        control_->setToolTip(tip);
        settingTip_ = false;
    }

    // The label's value in its own font, else the largest smaller size of it
    // that holds the value in the label's room, else elided at the floor.
    TShown FitLabel(const QLabel* label) const
    {
        const QString whole = label->text();
        const QFont own = label->font();
        const int room = LabelTextRect(label, whole).width();
        const auto fits = [&](const QFont& f) {
            return whole.isEmpty() || std::ceil(QFontMetricsF(f).horizontalAdvance(whole)) <= room;
        };
        QFont floor;
        if (const std::optional<QFont> font = FittingFont(own, fits, floor))
            return {whole, *font, {}, *font == own};
        return {QFontMetricsF(floor).elidedText(whole, Qt::ElideRight, room), floor, {}, false};
    }

    // The box's value in its own font and margins where they hold it; a
    // longer value first takes the margins beside the line (negative text
    // margins hand them to it), then the largest smaller size of the font
    // that holds it, else it shows elided at the floor.
    TShown FitBox(const QLineEdit* box) const
    {
        const QString whole = box->displayText();
        const QFont own = box->font();
        const QMargins ownMargins = box->textMargins();
        // The room of the line: the box's contents less its text margins and
        // the line's own margins; the text takes its width, rounded, and the
        // cursor's.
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

    // Lays the shown text out as the box lays out its line, and places it
    // where the box draws it: inside its contents and the shown margins,
    // aligned, scrolled as a box scrolls its line with its cursor at the end.
    void LayOutBox(const QLineEdit* box)
    {
        clip_ = contents_.marginsRemoved(shown_.Margins);

        layout_ = std::make_unique<QTextLayout>(shown_.Text, shown_.Font);
        layout_->setCacheEnabled(true);
        QTextOption textOption;
        textOption.setTextDirection(box->layoutDirection());
        textOption.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_->setTextOption(textOption);
        layout_->beginLayout();
        const QTextLine textLine = layout_->createLine();
        layout_->endLayout();

        const QFontMetrics metrics(shown_.Font);
        const int height = std::max(metrics.boundingRect(shown_.Text).height(), metrics.height());
        const Qt::Alignment align = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
        int top = clip_.y() + (clip_.height() - height + 1) / 2;
        if (align & Qt::AlignBottom)
            top = clip_.y() + clip_.height() - height - kLineEditVerticalMargin;
        else if (align & Qt::AlignTop)
            top = clip_.y() + kLineEditVerticalMargin;
        const QRect lineRect(clip_.x() + kLineEditMargin, top, clip_.width() - 2 * kLineEditMargin, height);

        const int used = qRound(textLine.naturalTextWidth()) + 1;
        const int cursorX = qRound(textLine.cursorToX(int(shown_.Text.size())));
        int scroll = 0;
        if (used <= lineRect.width()) {
            if (align & Qt::AlignRight)
                scroll = used - lineRect.width() + 1;
            else if (align & Qt::AlignHCenter)
                scroll = (used - lineRect.width()) / 2;
        } else if (cursorX >= lineRect.width()) {
            scroll = cursorX - lineRect.width() + 1;
        }
        at_ = lineRect.topLeft() - QPoint(scroll, qRound(textLine.ascent()) - metrics.ascent());
    }

    // Where the label draws plain text: its text rect and alignment.
    void LayOutLabel(const QLabel* label)
    {
        const QString whole = label->text();
        const bool rightToLeft = whole.isRightToLeft();
        labelFlags_ =
            int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, label->alignment())) |
            (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        labelRect_ = LabelTextRect(label, whole);
    }

    // The part of the shown text that the box's selection covers: the
    // selected characters the shown text holds, and the "…" where the
    // selection takes in any of those it stands for.
    std::pair<int, int> ShownSelection(const QLineEdit* box) const
    {
        const int start = box->selectionStart();
        const int end = box->selectionEnd();
        const int whole = int(box->displayText().size());
        const int shown = int(shown_.Text.size());
        if (shown == whole)
            return {start, end};
        const int kept = shown - 1;  // the characters before the "…"
        return {std::min(start, kept), end > kept ? shown : end};
    }

    // The box as it draws itself (its panel through its style, then its
    // line with its selection in the highlight colours), with the shown
    // text, font and margins.
    void PaintBox(QLineEdit* box) const
    {
        QPainter painter(box);
        const QStyleOptionFrame option = BoxOption(box);
        box->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, box);
        painter.setClipRect(clip_);
        const QPalette palette = box->palette();
        QList<QTextLayout::FormatRange> selections;
        if (box->hasSelectedText()) {
            const auto [start, end] = ShownSelection(box);
            QTextLayout::FormatRange range;
            range.start = start;
            range.length = end - start;
            range.format.setBackground(palette.brush(QPalette::Highlight));
            range.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections.append(range);
        }
        painter.setPen(palette.text().color());
        layout_->draw(&painter, at_, selections, clip_);
    }

    // The label as it draws plain text (its frame, then the text in its
    // text rect), with the shown text and font.
    void PaintLabel(QLabel* label) const
    {
        QPainter painter(label);
        if (label->frameShape() != QFrame::NoFrame) {
            const QStyleOptionFrame frame = LabelFrameOption(label);
            label->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);
        }
        QStyleOption option;
        option.initFrom(label);
        painter.setFont(shown_.Font);
        label->style()->drawItemText(&painter, labelRect_, labelFlags_, option.palette, label->isEnabled(),
                                     shown_.Text, label->foregroundRole());
    }

    QWidget* control_;
    TShown shown_;
    TFitFor fitFor_;
    // The room of a box's line, measured when the box changes otherwise
    // than in its value.
    QRect contents_;
    int cursor_ = 0;
    bool roomKnown_ = false;
    // What a paint draws of a value the control does not draw itself.
    std::unique_ptr<QTextLayout> layout_;  // a box's line
    QRect clip_;
    QPoint at_;
    QRect labelRect_;  // a label's text rect
    int labelFlags_ = 0;
    QString callerTip_;
    bool fitting_ = false;
    bool settingTip_ = false;
};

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

QLineEdit* MonitorValueEdit(const QString& name, QWidget* parent, const QRect& at, int pixels)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFont(MonitorFont(pixels));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setGeometry(at);
    KeepValueTextWhole(edit);
    return edit;
}

void KeepValueTextWhole(QLineEdit* box)
{
    MonitorControls::TValueFit* fit = MonitorControls::TValueFit::Of(box);
    QObject::connect(box, &QLineEdit::textChanged, fit, [fit] { fit->Fit(); });
    fit->Fit();
}

void ShowValueText(QLabel* label, const QString& text)
{
    label->setText(text);
    MonitorControls::TValueFit::Of(label)->Fit();
}

TShownValue ShownValue(QWidget* control)
{
    if (MonitorControls::TValueFit* fit = MonitorControls::TValueFit::Find(control)) {
        const MonitorControls::TShown& shown = fit->Shown();
        return {shown.Text, shown.Font};
    }
    control->ensurePolished();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return {box->displayText(), box->font()};
    if (auto* label = qobject_cast<QLabel*>(control))
        return {label->text(), label->font()};
    return {{}, control->font()};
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
