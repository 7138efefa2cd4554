#include "monitors/MonitorControls.h"

#include "common/Panel.h"
#include "monitor/MonitorCodeTables.h"
#include "monitors/MonitorFont.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace MonitorControls {

// The smallest size a value is drawn in: a text that this size does not hold
// shows its start, elided, and its whole value as the control's tooltip.
constexpr int kFloorPixels = 7;
// A line edit keeps this much room on each side of its line, inside its
// contents and text margins; no style metric gives it.
constexpr int kLineEditMargin = 2;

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

// The start of the text with an ellipsis, as much of it as fits.
QString Elided(const QString& text, const QFont& font, const std::function<bool(const QFont&, const QString&)>& fits)
{
    const QFontMetrics metrics(font);
    for (int width = metrics.horizontalAdvance(text); width > 0; --width) {
        const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
        if (fits(font, elided))
            return elided;
    }
    return {};
}

// What a value control keeps to show its value again when its room or font
// changes: its own font and text margins (those it was given, not those a
// fit gave it), the whole value, and what the last fit chose. Made at the
// control's first value, as its child; it watches the control's resizing
// and font changes.
class TValueFit : public QObject {
public:
    static TValueFit* Of(QWidget* control)
    {
        for (QObject* child : control->children())
            if (auto* fit = dynamic_cast<TValueFit*>(child))
                return fit;
        return new TValueFit(control);
    }

    // A label's new value.
    void Show(const QString& text)
    {
        whole_ = text;
        Fit();
    }
    // A box's text changed: its new value, unless the fit wrote it.
    void TextChanged(const QString& text)
    {
        if (fitting_)
            return;
        whole_ = text;
        Fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The fit's own font change is not a new font.
        if (watched == control_ && !fitting_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            Fit();
        return QObject::eventFilter(watched, event);
    }

private:
    explicit TValueFit(QWidget* control) : QObject(control), control_(control)
    {
        control->installEventFilter(this);
    }

    void Fit()
    {
        // A font or margins other than the fit's are the control's own now.
        if (!fitted_ || control_->font() != fittedFont_)
            ownFont_ = control_->font();
        auto* box = qobject_cast<QLineEdit*>(control_);
        if (box && (!fitted_ || box->textMargins() != fittedMargins_))
            ownMargins_ = box->textMargins();
        fitting_ = true;
        const TShown shown = box ? FitBox(box) : FitLabel(static_cast<QLabel*>(control_));
        if (control_->font() != shown.Font)
            control_->setFont(shown.Font);
        if (box) {
            if (box->textMargins() != shown.Margins)
                box->setTextMargins(shown.Margins);
            if (box->text() != shown.Text)
                box->setText(shown.Text);
            fittedMargins_ = box->textMargins();
        } else if (auto* label = static_cast<QLabel*>(control_); label->text() != shown.Text) {
            label->setText(shown.Text);
        }
        // The whole value as the tooltip while it is elided, and only then.
        if (shown.Text != whole_) {
            control_->setToolTip(whole_);
            tipSet_ = true;
        } else if (tipSet_) {
            control_->setToolTip({});
            tipSet_ = false;
        }
        fittedFont_ = control_->font();
        fitted_ = true;
        fitting_ = false;
    }

    struct TShown {
        QString Text;
        QFont Font;
        QMargins Margins;
    };

    // The label's value in its own font, else the largest smaller size of it
    // that holds the value in the label's room, else elided at the floor.
    TShown FitLabel(const QLabel* label) const
    {
        int room = label->contentsRect().width() - 2 * label->margin();
        if (label->indent() > 0)
            room -= label->indent();
        const auto fits = [room](const QFont& f, const QString& text) {
            return text.isEmpty() || std::ceil(QFontMetricsF(f).horizontalAdvance(text)) <= room;
        };
        QFont floor;
        if (const std::optional<QFont> font = FittingFont(ownFont_, [&](const QFont& f) { return fits(f, whole_); },
                                                          floor))
            return {whole_, *font, {}};
        return {Elided(whole_, floor, fits), floor, {}};
    }

    // The box's value in its own font and margins where they hold it; a
    // longer value first takes the margins beside the line (negative text
    // margins hand them to it), then the largest smaller size of the font
    // that holds it, else it shows elided at the floor.
    TShown FitBox(const QLineEdit* box) const
    {
        // The room of the line as the box lays its text out: its contents as
        // the style gives them, less the text margins and the line's own
        // margins; the text takes its width, rounded, and the cursor's.
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (box->isReadOnly())
            option.state |= QStyle::State_ReadOnly;
        option.features = QStyleOptionFrame::None;
        const int contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width();
        const int cursor = box->style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, box);
        const auto fitsIn = [cursor](int room) {
            return [cursor, room](const QFont& f, const QString& text) {
                return text.isEmpty() || int(std::lround(QFontMetricsF(f).horizontalAdvance(text))) + cursor <= room;
            };
        };
        const int own = contents - ownMargins_.left() - ownMargins_.right();
        if (fitsIn(own - 2 * kLineEditMargin)(ownFont_, whole_))
            return {whole_, ownFont_, ownMargins_};
        const QMargins wider = ownMargins_ - QMargins(kLineEditMargin, 0, kLineEditMargin, 0);
        const auto fits = fitsIn(own);
        QFont floor;
        if (const std::optional<QFont> font = FittingFont(ownFont_, [&](const QFont& f) { return fits(f, whole_); },
                                                          floor))
            return {whole_, *font, wider};
        return {Elided(whole_, floor, fits), floor, wider};
    }

    QWidget* control_;
    QString whole_;
    QFont ownFont_, fittedFont_;
    QMargins ownMargins_, fittedMargins_;
    bool fitted_ = false;
    bool fitting_ = false;
    bool tipSet_ = false;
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
    MonitorControls::TValueFit* fit = MonitorControls::TValueFit::Of(box);
    QObject::connect(box, &QLineEdit::textChanged, fit, [fit](const QString& text) { fit->TextChanged(text); });
    if (!box->text().isEmpty())
        fit->TextChanged(box->text());
}

void ShowValueText(QLabel* label, const QString& text)
{
    MonitorControls::TValueFit::Of(label)->Show(text);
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
