// The origin-direction guide of the monitors with slot or head columns: the
// guide text with an arrow at its left (origin on the left) or its right
// (origin on the right), right-aligned in the window's title column, the
// arrow read by a screen reader as the side it points to. A hidden label of
// the same text measures it, so the setters that change the text keep the
// guide fitted.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;
class TPanel;

class TOriginGuide {
public:
    // Builds Origin_Guide_Panel and its parts on the parent at the place given.
    TOriginGuide(QWidget* parent, const QRect& at, const QString& text);

    // Shows the arrow of the side, names the arrows by their sides in the
    // language and fits the text panel to the text.
    void Arrange(bool originRight);

    TPanel* Origin_Guide_Panel = nullptr;
    QLabel* OG_Str_SepLabel = nullptr;
    TPanel* OG_BasePanel = nullptr;
    QLabel* OG_Str_DummyLabel = nullptr;
    TPanel* OG_Str_Panel = nullptr;
    QLabel* OG_Str_Label = nullptr;
    QLabel* OriginGuideLPanel = nullptr;
    QLabel* OriginGuideRPanel = nullptr;
};
