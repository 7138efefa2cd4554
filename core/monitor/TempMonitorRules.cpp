#include "monitor/TempMonitorRules.h"

#include "monitor/MonitorMenu.h"
#include "settings/ModelData.h"

#include <algorithm>

std::string HeadTempText(uint8_t reading)
{
    return reading == 0xFF ? "-" : std::to_string(reading);
}

std::string HeaterTempText(uint16_t reading)
{
    return reading == 0xFFFF ? std::string() : std::to_string(reading);
}

double HeaterTempPlot(uint16_t reading)
{
    return reading == 0xFFFF ? 0.0 : double(reading);
}

std::string AirknifeTempText(uint16_t reading)
{
    return reading == 0xFFFF ? "-" : std::to_string(reading);
}

std::string UvTempText(int32_t reading)
{
    return reading == -1 ? "-" : std::to_string(reading);
}

double UvTempPlot(int32_t reading)
{
    return reading == -1 ? 0.0 : double(reading);
}

TMonitorModelNumbers MonitorModelNumbers(const TModelData* model)
{
    TMonitorModelNumbers n;
    if (!model)
        return n;
    // The windows hold panels for 12 heads at most.
    n.HeadCount = std::clamp(DecimalOrZero(model->HeadCount), 0, 12);
    n.SeriesCode = DecimalOrZero(model->SeriesCode);
    n.HeaterLayout = static_cast<int8_t>(model->HeaterShiftFlag);
    n.ModelNumber = model->ModelNumber;
    return n;
}

THeadMonitorSize HeadMonitorShowSize(int headCount, int buttonHeight)
{
    if (headCount == 1)
        return {400, buttonHeight + 140};
    return {800, buttonHeight + (headCount / 2) * kHeadPanelHeight + 20};
}

THeadMonitorLayout HeadMonitorLayout(int headCount, int clientWidth, int clientHeight, int buttonWidth,
                                     int buttonHeight)
{
    THeadMonitorLayout layout;
    const int available = clientHeight - (buttonHeight + 20);
    const int rows = headCount / 2;
    for (int i = 0; i < headCount && i < 12; ++i) {
        TMonitorRect panel;
        if (headCount == 1) {
            panel.Height = available;
            panel.Width = clientWidth;
        } else {
            panel.Height = available / rows;
            panel.Width = clientWidth / 2;
        }
        panel.Top = panel.Height * (i / 2);
        panel.Left = (i % 2) ? panel.Width : 0;
        layout.Panels.push_back(panel);
    }
    const int firstHeight = layout.Panels.empty() ? kHeadPanelHeight : layout.Panels.front().Height;
    layout.ButtonTop = headCount == 1 ? firstHeight + 10 : firstHeight * rows + 10;
    layout.ButtonLeft = clientWidth - buttonWidth - 10;
    return layout;
}

THeaterGroupNaming HeaterGroupNamingOf(int seriesCode)
{
    switch (seriesCode) {
    case 3:
        return HeaterNamesBlank;
    case 15:
        return HeaterNamesUpperLower;
    case 20:
    case 21:
    case 22:
        return HeaterNamesDry;
    default:
        return HeaterNamesStandard;
    }
}

std::array<std::string, kHeaterGroups> HeaterGroupCaptions(int seriesCode)
{
    static const std::array<std::string, kHeaterGroups> kCaptions[] = {
        {"", "", ""},
        {" Upper ", " Lower ", " After "},
        {" Pre ", " Platen ", " Dry "},
        {" Pre ", " Platen ", " After "},
    };
    return kCaptions[HeaterGroupNamingOf(seriesCode)];
}

std::array<int, kHeaterGroups> HeaterThermistorCounts(int layoutCode)
{
    static const std::array<std::array<int, kHeaterGroups>, 8> kCounts = {{
        {0, 0, 0},
        {0, 0, 2},
        {0, 3, 3},
        {0, 4, 4},
        {1, 1, 0},
        {1, 2, 1},
        {2, 2, 2},
        {4, 4, 0},
    }};
    if (layoutCode < 0 || layoutCode >= int(kCounts.size()))
        return {4, 4, 4};
    return kCounts[size_t(layoutCode)];
}

std::array<int, kHeaterGroups> HeaterGroupTops(const std::array<int, kHeaterGroups>& counts, int pitch)
{
    std::array<int, kHeaterGroups> tops{};
    int k = 0;
    for (int g = 0; g < kHeaterGroups; ++g)
        tops[size_t(g)] = counts[size_t(g)] > 0 ? pitch * k++ : -1;
    return tops;
}

namespace {
int VisibleGroups(const std::array<int, kHeaterGroups>& counts)
{
    int n = 0;
    for (int c : counts)
        n += c > 0 ? 1 : 0;
    return n;
}
}  // namespace

int HeaterMonitorClientHeight(const std::array<int, kHeaterGroups>& counts, int buttonHeight, int pitch)
{
    return pitch * VisibleGroups(counts) + buttonHeight + 20;
}

THeaterGroupsLayout HeaterGroupsLayout(const std::array<int, kHeaterGroups>& counts, int clientWidth,
                                         int clientHeight, int buttonWidth, int buttonHeight)
{
    THeaterGroupsLayout layout;
    layout.PanelHeight = clientHeight - (buttonHeight + 20);
    const int n = VisibleGroups(counts);
    int k = 0;
    for (int g = 0; g < kHeaterGroups; ++g) {
        if (counts[size_t(g)] <= 0 || n == 0)
            continue;
        const int height = layout.PanelHeight / n;
        layout.Groups[size_t(g)] = {0, height * k++, clientWidth, height};
    }
    layout.ButtonTop = layout.PanelHeight + 10;
    layout.ButtonLeft = clientWidth - buttonWidth - 10;
    return layout;
}

TStackedPanelsLayout StackedPanelsLayout(int count, int clientWidth, int clientHeight, int buttonWidth,
                                         int buttonHeight)
{
    TStackedPanelsLayout layout;
    const int height = count > 0 ? (clientHeight - (buttonHeight + 20)) / count : 0;
    for (int i = 0; i < count; ++i)
        layout.Panels.push_back({0, height * i, clientWidth, height});
    layout.ButtonTop = height * count + 10;
    layout.ButtonLeft = clientWidth - buttonWidth - 10;
    return layout;
}
