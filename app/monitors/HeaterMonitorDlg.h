// Heater, blower and UV-lamp state monitor: the heater rows with their set
// values and thermistor readings (Celsius, Fahrenheit, AD), the heating and
// printing lamps, the air knives, the blower's states and signals and the UV
// lamp temperature, arranged for the monitored model. Opened live from the
// launcher or, from the monitoring-information page, as a snapshot of the
// page's record.
#pragma once

#include "monitor/StateMonitorRules.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TPanel;

class THeaterMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    enum TTmstKind { Celsius, Fahrenheit, Ad, TmstKinds };
    explicit THeaterMonitorDlg(TLiveMonitorHost& host);

    void ShowHeaterSystem(const sysrpt_binary_data& record);
    void ArrangeLayout();
    void BlankPreThermistor(int index) { BlankThermistor(0, index); }
    void BlankPlaThermistor(int index) { BlankThermistor(1, index); }
    void BlankAftThermistor(int index) { BlankThermistor(2, index); }
    void CancelBtnClick() { close(); }
    void SetHeaterMonitorDlgTexts();

    // [row Pre, Pla, Aft][kind][thermistor 1 to 4]
    std::array<std::array<std::array<QLineEdit*, 4>, TmstKinds>, kStateRows> TmstEdits{};
    // [title row, Pre, Pla, Aft][thermistor 1 to 4]
    std::array<std::array<TPanel*, 4>, kStateColumnRows> TmstColumnPanels{};
    std::array<QGroupBox*, StateBoxKinds> GroupBoxes{};
    std::array<TPanel*, kStateRows> RowPanels{};
    std::array<QLabel*, kStateRows> RowTitleLabels{};
    TPanel* Ht_TtlPanel = nullptr;
    TPanel* SubInfoPanel = nullptr;
    TPanel* Heat_Cmp_Panel = nullptr;
    TPanel* Prt_Act_Panel = nullptr;
    TPanel* Heat_Cmp_Shape = nullptr;
    TPanel* Prt_Act_Shape = nullptr;
    QLabel* Blw_Fw_Cnt_StsLabel = nullptr;
    QLabel* Blw_Fw_Err_StsLabel = nullptr;
    // [temperature, fan, warm-up, switch][cell for 0, cell for 1]
    std::array<std::array<QLabel*, 2>, 4> BlowerCells{};
    QLineEdit* UV_Temp_Edit = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void SetTexts() override { SetHeaterMonitorDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override { ShowHeaterSystem(record); }
    bool ShowsPageRecord() const override { return true; }
    bool TickAllowed(const sysrpt_binary_data& live) override;

private:
    void BuildHeaterBox();
    void BuildAirknifeBox();
    void BuildBlowerBox();
    void BuildUvBox();
    void BlankThermistor(int row, int index);

    std::vector<QLineEdit*> readingEdits_;  // reset light grey
    std::vector<QLineEdit*> setEdits_;      // reset light blue
};
