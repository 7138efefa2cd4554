/*
 * Builds the origin guide as nested panels and lays it out for one origin side. The constructor
 * creates the parts and places only the outer panel; Arrange then derives every inner position
 * from that panel's size and the measured text. Arrange therefore has to run once before the guide
 * is seen, and again after a change of text or side.
 */
#include "monitors/OriginGuide.h"

#include "common/Panel.h"
#include "common/TextTable.h"
#include "monitors/MonitorFont.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int kSepWidth = 6;
constexpr int kArrowWidth = 10;
// What a screen reader reads for the arrows, which show the side by their shape.
enum : int { MON_ACC_ORIGIN_LEFT = 1991, MON_ACC_ORIGIN_RIGHT = 1992 };

QLabel* GuideLabel(const char* name, const QString& text, QWidget* parent, int pixels)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(MonitorFont(pixels));
    label->setAlignment(Qt::AlignCenter);
    SetFontColour(label, QColor(0xA0, 0xA0, 0xA0));
    return label;
}

}  // namespace

TOriginGuide::TOriginGuide(QWidget* parent, const QRect& at, const QString& text)
{
    Origin_Guide_Panel = new TPanel("Origin_Guide_Panel", parent);
    Origin_Guide_Panel->setGeometry(at);
    OG_BasePanel = new TPanel("OG_BasePanel", Origin_Guide_Panel);
    OG_Str_SepLabel = new QLabel(Origin_Guide_Panel);
    OG_Str_SepLabel->setObjectName("OG_Str_SepLabel");
    OG_Str_DummyLabel = new QLabel(text, OG_BasePanel);
    OG_Str_DummyLabel->setObjectName("OG_Str_DummyLabel");
    OG_Str_DummyLabel->setFont(MonitorFont(11));
    OG_Str_DummyLabel->hide();  // it only measures the text
    OG_Str_Panel = new TPanel("OG_Str_Panel", OG_BasePanel);
    OriginGuideLPanel = GuideLabel("OriginGuideLPanel", QString::fromUtf8("◀"), OG_Str_Panel, 8);
    OriginGuideRPanel = GuideLabel("OriginGuideRPanel", QString::fromUtf8("▶"), OG_Str_Panel, 8);
    OG_Str_Label = GuideLabel("OG_Str_Label", text, OG_Str_Panel, 11);
}

void TOriginGuide::Arrange(bool originRight)
{
    OriginGuideLPanel->setVisible(!originRight);
    OG_Str_SepLabel->setVisible(!originRight);
    OriginGuideRPanel->setVisible(originRight);
    OriginGuideLPanel->setAccessibleName(MessageQText(MON_ACC_ORIGIN_LEFT));
    OriginGuideRPanel->setAccessibleName(MessageQText(MON_ACC_ORIGIN_RIGHT));
    const int width = Origin_Guide_Panel->width();
    const int height = Origin_Guide_Panel->height();
    // With the origin on the left, the separator takes 6 pixels at the right edge: a width of 120
    // leaves a base of 114. With the origin on the right, the base keeps all 120.
    const int baseWidth = originRight ? width : width - kSepWidth;
    OG_BasePanel->setGeometry(0, 0, baseWidth, height);
    OG_Str_SepLabel->setGeometry(baseWidth, 0, kSepWidth, height);

    const QFontMetrics metrics(OG_Str_DummyLabel->font());
    // The 16 extra pixels hold the 10-pixel arrow and 6 spare. A 60-pixel text gives a panel of
    // 76, starting at 114 - 76 = 38; a text too long for the base is cut to the base width.
    const int panel = std::min(metrics.horizontalAdvance(OG_Str_DummyLabel->text()) + 16, baseWidth);
    OG_Str_Panel->setGeometry(baseWidth - panel, 0, panel, height);
    OriginGuideLPanel->setGeometry(0, 0, kArrowWidth, height);
    OriginGuideRPanel->setGeometry(panel - kArrowWidth, 0, kArrowWidth, height);
    const int textLeft = originRight ? 0 : kArrowWidth;
    OG_Str_Label->setGeometry(textLeft, 0, panel - kArrowWidth, height);
}
