#include "monitors/OriginGuide.h"

#include "common/Panel.h"
#include "monitors/MonitorFont.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {
constexpr int kArrowWidth = 10;
}

TOriginGuide::TOriginGuide(QWidget* parent, const QRect& at, int fontPixels, int spacerWidth)
    : spacerWidth_(spacerWidth)
{
    GuidePanel = new TPanel("Origin_Guide_Panel", parent);
    GuidePanel->setGeometry(at);
    BasePanel = new TPanel("OG_BasePanel", GuidePanel);
    Spacer = new QLabel(GuidePanel);
    Spacer->setObjectName("OG_Str_SepLabel");
    const QString text = QString::fromUtf8("原点方向");
    Dummy = new QLabel(text, BasePanel);
    Dummy->setObjectName("OG_Str_DummyLabel");
    Dummy->setFont(MonitorFont(fontPixels));
    Dummy->hide();
    TextPanel = new TPanel("OG_Str_Panel", BasePanel);
    LeftArrow = new QLabel(QString::fromUtf8("◀"), TextPanel);
    LeftArrow->setObjectName("OriginGuideLPanel");
    RightArrow = new QLabel(QString::fromUtf8("▶"), TextPanel);
    RightArrow->setObjectName("OriginGuideRPanel");
    Text = new QLabel(text, TextPanel);
    Text->setObjectName("OG_Str_Label");
    Text->setFont(MonitorFont(fontPixels));
    Text->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {LeftArrow, RightArrow, Text})
        SetFontColour(l, QColor(0xA0, 0xA0, 0xA0));
    LeftArrow->setFont(MonitorFont(8));
    RightArrow->setFont(MonitorFont(8));
    Arrange(false, 16);
}

void TOriginGuide::Arrange(bool originRight, int extra)
{
    const int height = GuidePanel->height();
    const int baseWidth = originRight ? GuidePanel->width() : GuidePanel->width() - spacerWidth_;
    BasePanel->setGeometry(0, 0, baseWidth, height);
    Spacer->setGeometry(baseWidth, 0, spacerWidth_, height);
    Spacer->setVisible(!originRight);
    const int textWidth = QFontMetrics(Dummy->font()).horizontalAdvance(Dummy->text());
    const int width = std::min(textWidth + extra, baseWidth);
    TextPanel->setGeometry(baseWidth - width, 0, width, height);
    LeftArrow->setVisible(!originRight);
    RightArrow->setVisible(originRight);
    if (originRight) {
        RightArrow->setGeometry(width - kArrowWidth, 0, kArrowWidth, height);
        Text->setGeometry(0, 0, width - kArrowWidth, height);
    } else {
        LeftArrow->setGeometry(0, 0, kArrowWidth, height);
        Text->setGeometry(kArrowWidth, 0, width - kArrowWidth, height);
    }
}
