/*
 * Keeps a group's chart and legend in place when its box is resized, and arranges the three group
 * panels for a model.
 */
#include "monitors/HeaterGroupBox.h"

#include "common/Panel.h"
#include "monitors/TrendChart.h"

#include <algorithm>

THeaterGroupBox::THeaterGroupBox(const QString& caption, QWidget* parent, int chartRightMargin)
    : QGroupBox(caption, parent), chartRightMargin_(chartRightMargin)
{
}

void THeaterGroupBox::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    // The chart may not be set yet when a resize arrives. Its size stops at 0, since a box
    // narrower than the margin would give a negative width.
    if (Chart)
        Chart->Widget()->setGeometry(10, 25, std::max(0, width() - chartRightMargin_), std::max(0, height() - 35));
    // An offset of 90 puts a widget at x = 410 in a box 500 wide.
    for (auto& [widget, offset] : RightColumn)
        widget->move(width() - offset.x(), offset.y());
}

std::array<int, kHeaterGroups> ArrangeHeaterGroupPanels(const TMonitorModelNumbers& model, int pitch,
                                                        const std::array<TPanel*, kHeaterGroups>& panels,
                                                        const std::array<QGroupBox*, kHeaterGroups>& boxes,
                                                        const std::function<void(int group, int n)>& hide)
{
    const auto captions = HeaterGroupCaptions(model.SeriesCode);
    const auto counts = HeaterThermistorCounts(model.HeaterLayout);
    const auto tops = HeaterGroupTops(counts, pitch);
    for (size_t g = 0; g < size_t(kHeaterGroups); ++g) {
        boxes[g]->setTitle(QString::fromStdString(captions[g]));
        panels[g]->setVisible(counts[g] > 0);
        for (int n = counts[g]; n < kHeaterThermistors; ++n)
            hide(int(g), n);
        // A negative top marks a group without a place; its panel, hidden above, stays where it
        // was.
        if (tops[g] >= 0)
            panels[g]->move(0, tops[g]);
    }
    return counts;
}
