// Controls the column monitors build alike: a right-aligned row title, a
// shape (a coloured panel with an outline), a lamp, a read-only value box and
// a label that shows a slot or unit name over its colour mark.
#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QWidget;
class TPanel;

// A row title in the title column: right-aligned, vertically centred, 0x303030.
QLabel* MonitorTitleLabel(const QString& name, const QString& text, QWidget* parent, const QRect& at, int pixels);
// A filled rectangle with an outline of the pen colour.
TPanel* MonitorShape(const QString& name, QWidget* parent, const QRect& at, const QColor& pen,
                     const QColor& brush = QColor(0xF0, 0xF0, 0xF0));
// A centred label of a font, transparent over what lies below it.
QLabel* MonitorCentredLabel(const QString& name, QWidget* parent, const QRect& at, int pixels, bool bold,
                            const char* family);
// A read-only value box without frame or tab stop (a stop while a screen
// reader runs, TScreenReaderStop), with right-aligned text
// of 13 pixels (or those given) that it keeps whole (KeepValueTextWhole).
QLineEdit* MonitorValueEdit(const QString& name, QWidget* parent, const QRect& at, int pixels = 13);
// Value boxes and value labels show every reading whole, never a part of it:
// a text that the control's own font holds in the room the control gives it
// shows as it always did; a longer one first takes a box's margins beside
// the text, then the largest smaller size of the font that holds it, down to
// 7 pixels. A text that 7 pixels do not hold shows its start with "…" and
// the whole value as the control's tooltip, with the tooltip the caller gave
// the control (a hint) on the line below; when a value fits again the
// tooltip is the caller's again. The fit is drawn only: the control keeps
// its value as its text, and its own font and margins (those its caller or
// its style sheet gave it), in which the value is measured; a box's
// selection shows over what the fit draws of it, the "…" standing for the
// characters it hides, and a drag or a double-click over it selects the
// characters drawn under the pointer (a double-click the whole value). While
// the control's tooltip is showing, a new value shows its new tooltip there,
// or hides it when the control has none now. The value is measured when it
// changes and when the control is resized, restyled or given another font,
// not at a paint.
// A box keeps the text it is given whole from now on, at every change of it.
void KeepValueTextWhole(QLineEdit* box);
// A value box's text, written only when it changes, so that a poll that
// leaves the value as it was leaves its selection too.
void SetValueText(QLineEdit* box, const QString& text);
// A value label's text, kept whole, written and measured only when it
// changes, as a value box's; the label selects and copies its value as a
// value box does (a double-click or a drag selects, its context menu offers
// Copy and Select All, Ctrl+C and Ctrl+A after a click; Tab passes it by
// unless a screen reader runs).
void ShowValueText(QLabel* label, const QString& text);
// What a value box or value label draws of its value: the value or its
// start with "…", the font it is drawn in, a box's text margins, and
// whether the control draws it itself (else the fit draws it).
struct TShownValue {
    QString Text;
    QFont Font;
    QMargins Margins;  // a box's
    bool Own = true;   // as the control draws it itself
};
TShownValue ShownValue(QWidget* control);
// How often the fit of a value box or value label measured a value (tried
// its fonts, elided it): once per value and per change of the control's
// room or font, never at a paint; 0 for a control without a fit.
int ValueMeasurements(const QWidget* control);
// A value box's back and text colours.
void PaintValueEdit(QLineEdit* edit, const QColor& back, const QColor& text = QColor(0x30, 0x30, 0x30));

// A unit column at 150 + 50 x (n - 1), 10, 40 wide: its frame, the unit number
// and the colour mark with the slot name over it, then a separator line
// (Unit<n>Panel, U<n>_Back_Shape, H<n>_Num_Label, U<n>_Color_Shape,
// H<n>_Slc_Label, H<n>_Unit_Bevel).
struct TUnitColumn {
    TPanel* Panel = nullptr;
    QLabel* Num = nullptr;
    TPanel* Colour = nullptr;
    QLabel* Slc = nullptr;
};
TUnitColumn MonitorUnitColumn(QWidget* parent, int n, int height);

// What a lamp's colours mean, as a screen reader says it: each colour the
// lamp shows with the message of its meaning; any other colour (the window's
// grey, or white where it is not one of them) is "no reading".
struct TLampWord {
    QRgb Colour;
    int Message;
};
using TLampWords = std::vector<TLampWord>;
// A flag: lime 1 "on", white 0 "off".
extern const TLampWords kFlagLampWords;
// A sensor shown green for 1 ("on") and red for 0 ("off"): the cartridge.
extern const TLampWords kGreenOnLampWords;
// A sensor shown green for 0 ("off") and red for 1 ("on"): the near end, the
// ink float.
extern const TLampWords kGreenOffLampWords;
// A smart-chip card: green "OK", red "fault".
extern const TLampWords kCardLampWords;
// A smart chip's read: green "read", red "not read".
extern const TLampWords kChipReadLampWords;
// A smart chip's error status: lime "OK", red "error", yellow "warning".
extern const TLampWords kChipErrorLampWords;
// A slot's receive status lamp: by what its colours mean, as the error
// status lamp's do: yellow "warning", red "error".
extern const TLampWords kSlotStatusLampWords;
// The lamp's state in words, from its colour now.
QString LampWord(const TPanel* lamp, const TLampWords& words);
// A lamp heard as its captions (its row's, its column's) and its state in
// words, again as its colour changes; Tab stops at it while a screen reader
// runs.
void MonitorLamp(TPanel* lamp, const std::vector<QWidget*>& captions, const TLampWords& words);

// Paints a slot's colour mark and name from its row of the slot colour table
// (a code outside the table shows the empty slot).
void ApplySlotColour(QLabel* name, TPanel* mark, int code);
