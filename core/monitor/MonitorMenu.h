// The monitor menu of the monitoring launcher as data: which entries a model
// offers, where they sit, the dialog each entry opens and the order in which
// the launcher closes the dialogs. The launcher's form only applies it.
#pragma once

#include "models/GuiControlRecord.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

struct TModelData;

// The monitor and logging dialogs the launcher opens.
enum class TMonitorDialog {
    InkSys, CSmart, Heater, HeaterTmpShift, HeaterTmpShiftLogging, OqInkSys, SthInkSys, InkCredit,
    HdTmpShift, HdVoltTemp, AkTmpShift, HdTmpShiftLogging1, HdTmpShiftLogging2, AkTmpShiftLogging,
    AkLRTmpDiffLogging, UvTmpShift, UvTmpShiftLogging, Sensor,
};
constexpr int kMonitorDialogCount = 18;
// The order in which the launcher closes them.
extern const std::array<TMonitorDialog, kMonitorDialogCount> kMonitorCloseOrder;

// One entry of the menu, in layout order.
struct TMonitorMenuEntry {
    const char* Panel;
    const char* Label;
    int MessageId;  // -1: the label keeps its fixed caption
    int Tag;        // the button's tag
    int Flag;       // index into the model's monitor flags
};
constexpr int kMonitorMenuEntries = 14;
extern const std::array<TMonitorMenuEntry, kMonitorMenuEntries> kMonitorMenu;
// Entries of the three heater dialogs (by index into kMonitorMenu).
constexpr std::array<int, 3> kHeaterMenuEntries = {2, 3, 4};

constexpr int kMenuEntryHeight = 25;
constexpr int kMenuEntryGap = 5;
constexpr int kMenuTop = 10;
constexpr int kSerialPanelHeight = 30;
constexpr int kFwVerPanelHeight = 30;

struct TMonitorMenuLayout {
    std::array<bool, kMonitorMenuEntries> Visible{};
    std::array<int, kMonitorMenuEntries> Top{};
    int ClientHeight = 0;
    bool ChipLabelVisible = false;
    int ChipLabelMessage = 929;
};

// A model of the model map by name, or nullptr; never adds an entry.
const TModelData* FindModelData(const std::map<std::string, TModelData>& map, const std::string& name);

// The decimal text as an integer, 0 when it is not a number.
int DecimalOrZero(const std::string& text);

// The menu of the model that the monitors use: entries by its monitor flags,
// the smart-chip label by its chip-information flag and the series code of the
// current model. A model missing from the map offers nothing.
TMonitorMenuLayout ComputeMonitorMenu(const TModelData* monitorModel, int seriesCode);
// Tops of the visible entries and the client height that follows.
void ArrangeMonitorMenu(TMonitorMenuLayout& layout);
// Shows or hides the three heater entries and arranges again.
void SetHeaterEntries(TMonitorMenuLayout& layout, bool present);

// The dialog a button's tag opens for the current model's series code, model
// code and head count; false for a tag of no entry.
bool MonitorDialogForTag(int tag, int seriesCode, int modelCode, int headCount, TMonitorDialog& out);
// Whether a dialog is a monitor (its Timer1 is switched on) or a logging dialog.
bool IsTimedMonitor(TMonitorDialog dialog);
// The label whose caption the dialog takes, or nullptr for its own caption.
const char* CaptionLabelOf(TMonitorDialog dialog);
