// What the four temperature monitors show of a reading and how their windows
// are laid out, free of any widget so that tests check them as tables. Sizes
// are client pixels; divisions drop the remainder as the windows do.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TModelData;

struct TMonitorRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TMonitorRect&) const = default;
};

// ---- readings: the value label's text and the value the chart plots ----
// Head temperature (8-bit, 0xFF no data): "-" and the raw 255.
std::string HeadTempText(uint8_t reading);
// Heater thermistor (16-bit, 0xFFFF no data): empty text, plotted at 0.
std::string HeaterTempText(uint16_t reading);
double HeaterTempPlot(uint16_t reading);
// Air knife (16-bit, 0xFFFF no data): "-" and the raw 65535.
std::string AirknifeTempText(uint16_t reading);
// UV LED (signed 32-bit, -1 no data): "-", plotted at 0; negative readings signed.
std::string UvTempText(int32_t reading);
double UvTempPlot(int32_t reading);

// The model under a name of the model map and its numbers; a missing model
// gives zeros (the empty window), and the map gains no entry.
struct TMonitorModelNumbers {
    int HeadCount = 0;
    int SeriesCode = 0;
    int HeaterLayout = 0;  // heater-thermistor layout code, a signed byte
    int ModelNumber = 0;
};
TMonitorModelNumbers MonitorModelNumbers(const TModelData* model);

// ---- head temperature monitor ----
constexpr int kHeadPanelHeight = 120;
constexpr int kHeadMonitorModel106 = 106;  // shows the head-unit temperatures
struct THeadMonitorSize {
    int ClientWidth = 0, ClientHeight = 0;
};
// The client size the show sets for a head count and close-button height.
THeadMonitorSize HeadMonitorShowSize(int headCount, int buttonHeight);
struct THeadMonitorLayout {
    std::vector<TMonitorRect> Panels;  // heads 1 to the count
    int ButtonTop = 0, ButtonLeft = 0;
};
// Panels and close button at a client size (the resize).
THeadMonitorLayout HeadMonitorLayout(int headCount, int clientWidth, int clientHeight, int buttonWidth,
                                     int buttonHeight);

// ---- heater temperature monitor (groups Pre, Pla, Aft) ----
constexpr int kHeaterGroups = 3;
constexpr int kHeaterThermistors = 4;
constexpr int kHeaterGroupPitch = 140;
// How a series names its heater groups: no names (series 3), upper and
// lower, with a dryer (20 to 22) or pre, platen and after (every other).
enum THeaterGroupNaming { HeaterNamesBlank, HeaterNamesUpperLower, HeaterNamesDry, HeaterNamesStandard };
THeaterGroupNaming HeaterGroupNamingOf(int seriesCode);
// Group captions by series code.
std::array<std::string, kHeaterGroups> HeaterGroupCaptions(int seriesCode);
// Thermistors shown per group by layout code (0: the group is hidden).
std::array<int, kHeaterGroups> HeaterThermistorCounts(int layoutCode);
// Tops of the groups stacked at a pitch; -1 for a hidden group.
std::array<int, kHeaterGroups> HeaterGroupTops(const std::array<int, kHeaterGroups>& counts, int pitch);
struct THeaterGroupsLayout {
    int PanelHeight = 0;                    // the container of the groups
    std::array<TMonitorRect, kHeaterGroups> Groups{};  // height 0 for a hidden one
    int ButtonTop = 0, ButtonLeft = 0;
};
// The client height the arrangement sets (groups stacked at the pitch over the button).
int HeaterMonitorClientHeight(const std::array<int, kHeaterGroups>& counts, int buttonHeight,
                              int pitch = kHeaterGroupPitch);
// The groups and close button at a client size (the resize).
THeaterGroupsLayout HeaterGroupsLayout(const std::array<int, kHeaterGroups>& counts, int clientWidth,
                                         int clientHeight, int buttonWidth, int buttonHeight);

// ---- air-knife and UV LED temperature monitors ----
constexpr int kAirknifeClientWidth = 400, kAirknifeClientHeight = 290;
constexpr int kUvClientWidth = 400, kUvClientHeight = 240;
struct TStackedPanelsLayout {
    std::vector<TMonitorRect> Panels;
    int ButtonTop = 0, ButtonLeft = 0;
};
// count panels of equal height stacked over the close button (air knife: 2, UV LED: 1).
TStackedPanelsLayout StackedPanelsLayout(int count, int clientWidth, int clientHeight, int buttonWidth,
                                         int buttonHeight);
