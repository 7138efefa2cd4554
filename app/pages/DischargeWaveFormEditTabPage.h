// The waveform editor page (TabSheet_DWE): one ejection waveform - a head, a
// nozzle row and a wave type - as a grid of states and five charts, opened
// from and saved to .wfd files, fetched from and sent to the printer. The grid
// model below the widgets is the page's data; the widgets show it, and every
// rule of the page (chart points, common states, key filters, paste, names)
// lives in core/wave.
#pragma once

#include "common/SystemTime.h"
#include "pages/SheetTabPage.h"
#include "wave/DischargeWaveFormEditCore.h"
#include "wave/WaveChart.h"
#include "wave/WaveEditing.h"
#include "wave/WaveGridModel.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QTableWidget;
class TWaveChartPanel;
class TWavePageHost;

class TDischargeWaveFormEditTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TDischargeWaveFormEditTabPage(TPageHost& host, TWavePageHost& wave, QWidget* sheet);
    ~TDischargeWaveFormEditTabPage() override;

    // The format operations, on the page's grid model.
    static int ParseWaveImage(dl_waveform_data& record, std::vector<uint8_t> image, std::string& error);
    int BuildWaveImage(std::vector<uint8_t>& image, dl_waveform_data record, std::string& error);
    int ReadWaveGrid(dl_waveform_data& record, std::string& error);
    int ShowWaveData(dl_waveform_data record, std::string& error);
    static void BuildStepPoints(int n, const double* t, const int32_t* v, std::array<double, kWaveStepSlots>& x,
                                std::array<int32_t, kWaveStepSlots>& y);

    // The page for the current model: flag-chart titles, row titles and the
    // number of state columns. Cells, charts and selectors stay.
    void ResetWaveEditTab();
    void WE_NewButtonClick();
    void WE_OpenButtonClick();
    void WE_SaveButtonClick();
    void WE_DLButtonClick();
    void WE_ULButtonClick();
    // The engineer picked a wave type (not when the page selects one).
    void WE_WaveTypeSel_ComboBoxSelect();
    void ResetWaveSelectors();
    void ClearWaveCharts();
    void ZeroWaveGrid();

    // Chart output: true when the charts show the whole grid.
    bool WE_GOPButtonClick();
    void WE_StringGridSelectCell(int column, int row);
    // A key typed into the grid's current cell; false when the page took it.
    bool WE_StringGridKeyPress(char key);
    void StateSelComboBoxDropDown(QComboBox* list);
    void StateSelComboBoxChange();
    void WE_R_Menu_PasteClick();
    void WE_R_Menu_ClearClick();
    void WE_WC_MkShowClick();
    void WE_WC_SubLineShowClick();

    // Opens a .wfd file into the page (after the open dialog); a file that
    // cannot be read or is too short leaves the page as it was.
    void Open(const std::string& path) override;
    // The model changed: the page lays itself out for it.
    void ModelChanged(const TFunctionMenuLayout& layout) override;
    // The page reset: the page's tab mark goes; the waveform stays.
    void Clear(bool panelFlag) override;

    TWaveGridModel& Grid() { return grid_; }
    int WE_StateCount() const { return grid_.StateCount; }
    int WE_PlotCount = 0;
    // The clock of the proposed save name, and the clipboard's text.
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    std::function<std::string()> ClipboardText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowGrid();
    void ShowSelectors();
    void ApplyGridWidth();
    void SetGridWidth(const TWaveGridWidth& width);
    // The height of a row of the grid.
    int GridRowHeight() const;
    void EnableEditing();
    void LoadRecord(const dl_waveform_data& record);
    bool ReadForWriting(std::vector<uint8_t>& image);
    void ShowTransferError(int result);
    std::string ModelName() const;
    // The format operations on the grid, with the settings of the moment.
    TDischargeWaveFormEditCore Core();

    TWavePageHost& wave_;
    TWaveGridModel grid_;
    QComboBox* head_ = nullptr;
    QComboBox* nozzle_ = nullptr;
    QComboBox* waveType_ = nullptr;
    QLineEdit* spData_ = nullptr;
    QComboBox* beginState_ = nullptr;
    QComboBox* endState_ = nullptr;
    QTableWidget* table_ = nullptr;
    QAction* marks_ = nullptr;
    QAction* voltageLines_ = nullptr;
    TWaveChartPanel* charts_ = nullptr;
    bool showing_ = false;  // the grid is being filled from the model
};
