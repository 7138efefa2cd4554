// Room for the captions of a window laid out by hand, in the font the
// desktop gives: a caption that its control's room does not hold in the
// control's font (a label's text, a button's, a check box's or radio
// button's, a group box's title, a menu bar's entries, a list header's
// section) makes room for itself. Where it is too wide, the window opens a
// column as wide as it lacks at the caption's right edge: every control past
// that edge moves right, every control across it grows wider, and the
// window with them. Where it is too low, the window opens a row below it the
// same way; a group box's title too high for the controls under it opens a
// row above them. A window laid out by a layout grows to the layout's least
// size. A list's header sections grow to their captions (the list scrolls).
// A window whose captions fit is left exactly as it is. The window is looked
// at once it shows, its layouts placed.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QGroupBox;
class QHeaderView;
class QLabel;
class QWidget;

// True when the window grew.
bool MakeRoomForCaptions(QWidget* window);
// The same once the window's showing is done (from its show event).
void MakeRoomForCaptionsOnceShown(QWidget* window);

// What a caption control (a label, a button, a group box, a menu bar) lacks
// in width and height for its caption as it stands.
QSize CaptionShort(const QWidget* control);

// A label at a place of its own whose caption its room does not hold in the
// desktop's font draws it a little smaller: its font comes down, no further
// than the size the forms are laid out for (9 pt, where every caption fits),
// until the caption fits in width and height, and goes back to its own size
// once that holds it.
void FitCaptionFont(QLabel* label);
// The same each time its text changes (a label its parent's layout places).
void KeepCaptionFontFitting(QLabel* label);

// The header's sections as wide as their captions need, at the least.
void FitHeaderSections(QHeaderView* header);

// The measures of a caption, which the checks that captions show whole share:
// A text laid out as a control draws it (fallback fonts included): the width
// and height of its lines, and where the ink of its letters lies within that
// block. wrapWidth > 0 breaks its lines at that width.
struct TLaidOutText {
    QSize Size;
    QRectF Ink;
};
TLaidOutText LayOutText(const QFont& font, QString text, int wrapWidth);
// The part of r (in w's coordinates) that w's ancestors show: each parent
// clips its children, up to the window, or up to the content of a scroll
// area (which scrolls). With inView, a scroll area's view clips its content
// as it stands too: the part the window shows without scrolling.
QRect ShownPart(const QWidget* w, QRect r, bool inView = false);
// Where a group box draws its title, in the box's coordinates.
QRect GroupTitleRect(const QGroupBox* group);
// The room a label gives its text (its contents less its margin and indent).
QRect LabelTextRoom(const QLabel* label);
// The room a button gives its caption, less what the style draws beside it,
// and the width of the picture before the caption; none for a tool button
// that shows its picture alone.
QRect ButtonTextRoom(const QAbstractButton* button, int* picture = nullptr);
// The room a header section gives its caption, and the caption's font.
QRect HeaderSectionRoom(const QHeaderView* header, int section, QFont* font = nullptr);
// Whether a header section's caption is wider than its room (a section
// folded narrower than the header's margins is not), with the two widths.
bool HeaderSectionCut(const QHeaderView* header, int section, int* need = nullptr, int* room = nullptr);
