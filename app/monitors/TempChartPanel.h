// One charted reading of a temperature monitor: a panel holding a titled
// group box with the chart, the value label and the unit label "[C]". The
// group box keeps 10 px at the sides and 5 px at the top of the panel; the
// chart fills the group box but a column of 80 px at the right, where the
// value and unit labels stand.
#pragma once

#include "common/Panel.h"

#include <vector>

class QGroupBox;
class QLabel;
class TTrendChart;

struct TTempChartNames {
    QString Panel, GroupBox, Chart, ValueLabel, UnitLabel;
};

class TTempChartPanel final : public TPanel {
    Q_OBJECT
public:
    TTempChartPanel(const TTempChartNames& names, const QString& title, QWidget* parent, double yMin, double yMax);

    TTrendChart* Chart() const { return chart_; }
    QLabel* ValueLabel() const { return value_; }
    QGroupBox* GroupBox() const { return group_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QGroupBox* group_;
    TTrendChart* chart_;
    QLabel* value_;
    QLabel* unit_;
};
