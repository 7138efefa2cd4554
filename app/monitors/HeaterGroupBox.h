// The group box of one heater group (Pre, Pla or Aft) in the heater
// temperature monitor and the heater logging dialog: its chart stretches with
// the box while the legend column keeps its place at the right edge. With it,
// the arrangement both windows make of their three groups for a model.
#pragma once

#include "monitor/TempMonitorRules.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class TPanel;
class TTrendChart;

class THeaterGroupBox final : public QGroupBox {
public:
    // chartRightMargin: the width the legend column keeps right of the chart.
    THeaterGroupBox(const QString& caption, QWidget* parent, int chartRightMargin);

    TTrendChart* Chart = nullptr;
    // Widgets of the legend column with their offsets from the right edge.
    std::vector<std::pair<QWidget*, QPoint>> RightColumn;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int chartRightMargin_;
};

// Sets the group captions by the model's series code, shows the groups its
// heater-thermistor layout code has and hides the others, hides the
// thermistors past each group's count through hide(group, thermistor) and
// stacks the visible groups at the pitch. Returns the thermistors per group.
std::array<int, kHeaterGroups> ArrangeHeaterGroupPanels(const TMonitorModelNumbers& model, int pitch,
                                                        const std::array<TPanel*, kHeaterGroups>& panels,
                                                        const std::array<QGroupBox*, kHeaterGroups>& boxes,
                                                        const std::function<void(int group, int n)>& hide);
