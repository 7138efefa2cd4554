#include "monitors/MonitorControls.h"

#include "common/AccessibleControl.h"
#include "common/AccessibleEvents.h"
#include "common/Panel.h"
#include "common/ScreenReaderStop.h"
#include "lang/MessageText.h"
#include "monitor/MonitorCodeTables.h"
#include "monitors/MonitorFont.h"
#include "monitors/valuefit/ValueFit.h"

#include <QLabel>
#include <QLineEdit>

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
    edit->setFocusPolicy(Qt::ClickFocus);  // Ctrl+C and Ctrl+A after a click; Tab passes it by
    TScreenReaderStop::Make(edit);          // unless a screen reader runs
    edit->setFont(MonitorFont(pixels));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setGeometry(at);
    KeepValueTextWhole(edit);
    return edit;
}

void KeepValueTextWhole(QLineEdit* box)
{
    TValueFit* fit = TValueFit::Of(box);
    QObject::connect(box, &QLineEdit::textChanged, fit, [fit] { fit->Fit(); });
    fit->Fit();
}

void SetValueText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    // While its name tells the value, that is the one event a new value
    // sends: the text it replaces and the caret it moves go untold, but under
    // the focus, where the new value comes selected, as Tab left the old one,
    // and a screen reader speaks it.
    if (TAccessibleControl::NamedWithValue(box)) {
        const TAccessibleEvents::TQuiet quiet(box);
        box->setText(text);
        if (box->hasFocus())
            box->selectAll();
        return;
    }
    box->setText(text);
}

void ShowValueText(QLabel* label, const QString& text)
{
    // A label that shows the value already keeps its fit (and its
    // selection); its paint fits it again where the label changed since.
    if (TValueFit::Find(label) && label->text() == text)
        return;
    // The value selects and copies as a value box's: the mouse selects, its
    // context menu offers Copy and Select All, and a click gives it the focus
    // for Ctrl+C and Ctrl+A (Tab passes it by, unless a screen reader runs).
    if (label->textInteractionFlags() != Qt::TextSelectableByMouse)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TScreenReaderStop::Make(label);
    // Its new name tells the new value; the selection it clears goes untold.
    const TAccessibleEvents::TQuiet quiet(label);
    label->setText(text);
    label->setSelection(0, 0);  // a new value is not selected, as in a box
    TValueFit::Of(label)->Fit();
}

TShownValue ShownValue(QWidget* control)
{
    if (TValueFit* fit = TValueFit::Find(control))
        return fit->Shown();
    control->ensurePolished();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return {box->displayText(), box->font(), box->textMargins(), true};
    if (auto* label = qobject_cast<QLabel*>(control))
        return {label->text(), label->font(), {}, true};
    return {{}, control->font(), {}, true};
}

int ValueMeasurements(const QWidget* control)
{
    const TValueFit* fit = TValueFit::Find(control);
    return fit ? fit->Measure().Measurements() : 0;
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

namespace MonitorControls {

constexpr QRgb kLime = 0xFF00FF00, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kYellow = 0xFFFFFF00;
// The lamps' words (MON_ACC_LAMP_*).
constexpr int kOn = 1745, kOff = 1746, kNone = 1747, kOk = 1748, kFault = 1749, kError = 1750, kWarning = 1751,
              kRead = 1754, kNotRead = 1755;

}  // namespace MonitorControls

const TLampWords kFlagLampWords = {{MonitorControls::kLime, MonitorControls::kOn},
                                   {MonitorControls::kWhite, MonitorControls::kOff}};
const TLampWords kGreenOnLampWords = {{MonitorControls::kLime, MonitorControls::kOn},
                                      {MonitorControls::kRed, MonitorControls::kOff}};
const TLampWords kGreenOffLampWords = {{MonitorControls::kLime, MonitorControls::kOff},
                                       {MonitorControls::kRed, MonitorControls::kOn}};
const TLampWords kCardLampWords = {{MonitorControls::kLime, MonitorControls::kOk},
                                   {MonitorControls::kRed, MonitorControls::kFault}};
const TLampWords kChipReadLampWords = {{MonitorControls::kLime, MonitorControls::kRead},
                                       {MonitorControls::kRed, MonitorControls::kNotRead}};
const TLampWords kChipErrorLampWords = {{MonitorControls::kLime, MonitorControls::kOk},
                                        {MonitorControls::kRed, MonitorControls::kError},
                                        {MonitorControls::kYellow, MonitorControls::kWarning}};
const TLampWords kSlotStatusLampWords = {{MonitorControls::kYellow, MonitorControls::kWarning},
                                         {MonitorControls::kRed, MonitorControls::kError}};

QString LampWord(const TPanel* lamp, const TLampWords& words)
{
    for (const TLampWord& word : words)
        if (lamp->Colour().isValid() && lamp->Colour().rgb() == word.Colour)
            return QString::fromStdString(GetMessageText(word.Message));
    return QString::fromStdString(GetMessageText(MonitorControls::kNone));
}

void MonitorLamp(TPanel* lamp, const std::vector<QWidget*>& captions, const TLampWords& words)
{
    TAccessibleControl::SetReadValue(lamp, captions, [lamp, words] { return LampWord(lamp, words); });
}
