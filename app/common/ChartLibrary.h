// The charts of the monitor and logging dialogs and of the waveform page come
// from a library of their own, libwykcharts.so (beside the program in the
// build tree, in the installed library folder once installed), which holds
// all that draws with Qt Charts. The program loads it when it makes its first
// chart, so that a start that shows no chart loads neither it nor Qt Charts
// and the graphics libraries under them.
#pragma once

#include <filesystem>
#include <string>

class QString;
class QWidget;
class TTrendChart;
class TWaveChartPanel;

// What the library offers: a maker for each kind of chart.
struct TChartLibrary {
    TTrendChart* (*MakeTrendChart)(const QString& name, QWidget* parent, int seriesCount, double yMin, double yMax);
    TWaveChartPanel* (*MakeWaveChartPanel)(QWidget* parent);
};

// The library's file in the program's library folder, and its entry point, a
// function without arguments that returns its TChartLibrary.
inline constexpr const char* ChartLibraryName = "libwykcharts.so";
inline constexpr const char* ChartLibraryEntryName = "WykChartLibrary";
using TChartLibraryEntry = const TChartLibrary* ();

// Loads the library at file (an absolute path only). Null, with the reason in
// error, when it cannot be loaded or lacks its entry point.
const TChartLibrary* LoadChartLibrary(const std::filesystem::path& file, std::string& error);

// The library, loaded from the program's library folder (LibraryFolder) at
// the first call and kept for the run. Throws std::runtime_error naming the file and the reason when
// it cannot be loaded or lacks its entry point.
const TChartLibrary& LoadedChartLibrary();
