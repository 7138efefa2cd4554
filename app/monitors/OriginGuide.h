// The origin-direction guide of the monitors with unit or slot columns: the
// text "origin direction" with an arrow pointing to the printer's origin side,
// right-aligned in the title column on the row of the colour marks. A spacer
// at the right edge shows with the left arrow only.
#pragma once

#include <QRect>

class QLabel;
class QWidget;
class TPanel;

class TOriginGuide {
public:
    // The guide panel at a place of the parent; the text in a font of that
    // many pixels; the spacer that wide.
    TOriginGuide(QWidget* parent, const QRect& at, int fontPixels, int spacerWidth);

    // Shows the arrow of the origin side; the text panel takes the text's
    // width plus extra (at most the guide's width).
    void Arrange(bool originRight, int extra);

    TPanel* GuidePanel = nullptr;  // Origin_Guide_Panel
    TPanel* BasePanel = nullptr;   // OG_BasePanel
    TPanel* TextPanel = nullptr;   // OG_Str_Panel
    QLabel* Spacer = nullptr;      // OG_Str_SepLabel
    QLabel* Dummy = nullptr;       // OG_Str_DummyLabel: only measures the text
    QLabel* Text = nullptr;        // OG_Str_Label
    QLabel* LeftArrow = nullptr;   // OriginGuideLPanel
    QLabel* RightArrow = nullptr;  // OriginGuideRPanel

private:
    int spacerWidth_;
};
