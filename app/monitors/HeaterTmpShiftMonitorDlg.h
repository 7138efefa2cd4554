// Heater temperature monitor: up to three heater groups (Pre, Pla, Aft) one
// above the other, each with up to four thermistors: a legend mark, a title,
// the current temperature and a line in the group's chart of the latest 100
// readings (0 to 60 degrees). Groups, thermistors and captions follow the
// current model's series and heater-thermistor layout codes. A tick on a
// record without heater data closes the window with a warning.
#pragma once

#include "monitor/ReadingHistory.h"
#include "monitor/TempMonitorRules.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QPushButton;
class TPanel;
class TTrendChart;

class THeaterTmpShiftMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    // Kinds of the thermistor controls in TmstControls.
    enum TTmstKind { LineShape, TtlLabel, ValLabel, UnitLabel, TmstKinds };
    using TGroupHistory = std::array<TReadingHistory<uint16_t>, kHeaterThermistors>;

    explicit THeaterTmpShiftMonitorDlg(TLiveMonitorHost& host);

    void ShowHeaterTemperatures(const sysrpt_binary_data& record);
    void ArrangeHeaterGroups();
    void HidePreThermistor(int index) { HideThermistor(0, index); }
    void HidePlaThermistor(int index) { HideThermistor(1, index); }
    void HideAftThermistor(int index) { HideThermistor(2, index); }

    TPanel* HeaterTmpShiftPanel = nullptr;
    std::array<TPanel*, kHeaterGroups> GroupPanels{};
    std::array<QGroupBox*, kHeaterGroups> GroupBoxes{};
    std::array<TTrendChart*, kHeaterGroups> GroupCharts{};
    // [group][kind][thermistor]
    std::array<std::array<std::array<QWidget*, kHeaterThermistors>, TmstKinds>, kHeaterGroups> TmstControls{};
    TGroupHistory PreTmstHistory{}, PlaTmstHistory{}, AftTmstHistory{};
    QPushButton* CancelButton = nullptr;

protected:
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override { ShowHeaterTemperatures(record); }
    void FormResize() override;
    bool TickAllowed(const sysrpt_binary_data& live) override;

private:
    void BuildGroup(int group, const char* prefix, const char* caption, const char* firstSeries, int seriesBase);
    void HideThermistor(int group, int index);
    TGroupHistory& History(int group);

    std::array<int, kHeaterGroups> counts_{4, 4, 4};
};
