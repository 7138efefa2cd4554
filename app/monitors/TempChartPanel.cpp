/*
 * Builds a titled group box with a one-series chart, a value label and a unit label, and fits them
 * to the panel at each resize. The constructor only creates and styles the children; their places
 * come from resizeEvent, and the owner feeds chart and value through the accessors.
 */
#include "monitors/TempChartPanel.h"

#include "common/AccessibleControl.h"
#include "monitors/MonitorFont.h"
#include "monitors/TrendChart.h"

#include <QGroupBox>
#include <QLabel>

TTempChartPanel::TTempChartPanel(const TTempChartNames& names, const QString& title, QWidget* parent, double yMin,
                                 double yMax)
    : TPanel(names.Panel, parent, QColor(0xF0, 0xF0, 0xF0))
{
    group_ = new QGroupBox(title, this);
    group_->setObjectName(names.GroupBox);
    group_->setFont(MonitorFont(16, true));
    SetFontColour(group_, QColor(0x30, 0x30, 0x30));
    chart_ = TTrendChart::Make(names.Chart, group_, 1, yMin, yMax);
    // The text stands until the owner writes a reading through ValueLabel().
    value_ = new QLabel("999", group_);
    value_->setObjectName(names.ValueLabel);
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value_->setFont(MonitorFont(19));
    SetFontColour(value_, QColor(0x30, 0x30, 0x30));
    unit_ = new QLabel("[C]", group_);
    unit_->setObjectName(names.UnitLabel);
    unit_->setAlignment(Qt::AlignCenter);
    unit_->setFont(MonitorFont(11));
    SetFontColour(unit_, QColor(0x50, 0x50, 0x50));
    TAccessibleControl::SetValueCaptions(value_, {group_, unit_});  // read as the reading's title and its unit
    resize(400, 120);
}

void TTempChartPanel::resizeEvent(QResizeEvent* event)
{
    TPanel::resizeEvent(event);
    group_->setGeometry(10, 5, width() - 20, height() - 5);
    // The 35 px are 25 above the chart for the group title and 10 below it. At the initial 400 by
    // 120 the group box is 380 by 115 and the chart 290 by 80; the value label then spans 305 to
    // 345 and the unit 345 to 375.
    const int w = group_->width(), h = group_->height() - 35;
    chart_->Widget()->setGeometry(10, 25, w - 90, h);
    value_->setGeometry(w - 75, 25, 40, h);
    unit_->setGeometry(w - 35, 25, 30, h);
}
