// The entry point of libwykcharts.so: the makers of its charts.
#include "common/ChartLibrary.h"

#include "charts/TrendChartView.h"
#include "charts/WaveCharts.h"

namespace ChartLibraryEntry {

TTrendChart* MakeTrendChart(const QString& name, QWidget* parent, int seriesCount, double yMin, double yMax)
{
    return new TTrendChartView(name, parent, seriesCount, yMin, yMax);
}

TWaveChartPanel* MakeWaveChartPanel(QWidget* parent)
{
    return new TWaveCharts(parent);
}

// Filled by position, so the two makers must stand in the order of TChartLibrary's members.
const TChartLibrary kLibrary = {&MakeTrendChart, &MakeWaveChartPanel};

}  // namespace ChartLibraryEntry

// C linkage keeps the symbol's name unmangled and default visibility exports it, so it can be
// looked up by that plain name.
extern "C" __attribute__((visibility("default"))) const TChartLibrary* WykChartLibrary()
{
    return &ChartLibraryEntry::kLibrary;
}
