#include "pages/WaveChartPanel.h"

#include "common/ChartLibrary.h"

TWaveChartPanel* TWaveChartPanel::Make(QWidget* parent)
{
    return LoadedChartLibrary().MakeWaveChartPanel(parent);
}
