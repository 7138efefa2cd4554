// The charts of the waveform page (WE_ChartPanel): the waveform chart
// (WE_Wave_Chart) over the four flag charts (WE_LAT_Chart, WE_NCHG_Chart,
// WE_CH_Chart, WE_DTS_Chart), one column that the page lays out. The page
// hands it the point lists chart output computes; the time axes run to the
// largest time shown unless a state range is zoomed, the waveform's voltage
// axis to the largest voltage.
//
// The column is a widget of the chart library (common/ChartLibrary.h): the
// page holds it through this interface and places it through Widget().
#pragma once

#include "wave/WaveChart.h"

#include <string>
#include <vector>

class QWidget;

class TWaveChartPanel {
public:
    // The column, a child of parent. Loads the chart library on the first
    // chart; throws std::runtime_error when it cannot be loaded.
    static TWaveChartPanel* Make(QWidget* parent);

    virtual ~TWaveChartPanel() = default;
    virtual QWidget* Widget() = 0;
    // The waveform chart, where the page's pop-up menu opens.
    virtual QWidget* WaveView() = 0;
    // The titles of the four flag charts.
    virtual void SetFlagTitles(const std::vector<std::string>& titles) = 0;
    // Every series emptied; the time axes follow what is shown again.
    virtual void Clear() = 0;
    // The base line and waveform on the waveform chart, each flag's steps on its chart.
    virtual void ShowOutput(const TWaveChartOutput& output) = 0;
    // The guides of a selected state, in place of the ones shown.
    virtual void ClearGuides() = 0;
    virtual void ShowGuides(const TWaveGuides& guides) = 0;
    // Every time axis from minimum to maximum, until the charts are cleared.
    virtual void Zoom(double minimum, double maximum) = 0;
    // The waveform's point labels, and its voltage grid lines, on or off; the new state.
    virtual bool TogglePointLabels() = 0;
    virtual bool ToggleVoltageLines() = 0;
};
