// The waveform page's column of charts, drawn with Qt Charts.
#pragma once

#include "pages/WaveChartPanel.h"

#include <QWidget>

#include <array>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

class TWaveCharts final : public QWidget, public TWaveChartPanel {
    Q_OBJECT
public:
    explicit TWaveCharts(QWidget* parent);

    QWidget* Widget() override { return this; }
    QWidget* WaveView() override;
    void SetFlagTitles(const std::vector<std::string>& titles) override;
    void Clear() override;
    void ShowOutput(const TWaveChartOutput& output) override;
    void ClearGuides() override;
    void ShowGuides(const TWaveGuides& guides) override;
    void Zoom(double minimum, double maximum) override;
    bool TogglePointLabels() override;
    bool ToggleVoltageLines() override;

private:
    struct TChart {
        QChartView* View = nullptr;
        QChart* Chart = nullptr;
        QValueAxis* Time = nullptr;
        QValueAxis* Value = nullptr;
        // The position decides the use: on the waveform chart 0 is the base line, 1 the wave, 2
        // the piece, 3 and 4 the begin and end guides; on a flag chart 0 is the steps, 1 and 2 the
        // guides.
        std::vector<QLineSeries*> Series;
        // While true, FitAxes runs the time axis from 0 to the largest time held. Zoom turns it
        // off and Clear on again, so new output keeps a zoomed range.
        bool AutoMaximum = true;
    };

    TChart MakeChart(const char* name);
    static void KeepChartTextSize(TChart& c);
    std::array<TChart*, 5> Charts();
    void FitAxes();

    TChart wave_;
    std::array<TChart, 4> flags_;
};
