// The status report "Sys.rpt" of the sample printer of a model, as the
// simulator serves it at its first read (StatusReportMotion.h moves it from
// read to read): the readings of SampleStatusReport.h with
// - the firmware versions of the sample (SampleFirmware.h), the second one
//   where the tool shows one, else no value;
// - the heaters' set points of the model's setup records
//   (SampleHeaterSettings.h), with their A/D values, and each heater's
//   thermistors at its printing temperature (the room's when it is off);
// - the heads' voltages and temperatures and the sub-tank heater's
//   temperature that the adjustment of series 20 to 22 lists from the
//   sample's records, each head's readings within a degree of its set point
//   and the sub-tank's two degrees below it;
// - the ink set that the sample's parameter set holds as its colour
//   configuration (SampleColorConfig), and in every slot of its layout a
//   cartridge with a read chip of the slot's colour and the sample's ink
//   kind; a position the layout leaves empty holds no cartridge and no chip:
//   its chip and dates have no value, its sub-tank is empty, its valve
//   closed, its near-end sensor and error status read nothing and its card
//   bit is set;
// - the chips' dates on the history that ends on the printer's date today.
#pragma once

#include "SampleFirmware.h"

#include "functions/CivilDate.h"
#include "listup/RecordView.h"

#include <cstdint>
#include <string>
#include <vector>

struct TModelData;

// The colour of the sample's BQ models (record 10070), which their panels
// name in place of the colour configuration: "8C".
constexpr uint8_t kSampleBqColourCode = 0;

// The colour count of a colour configuration as the model's information
// panels name it: the number in its name ("8C", "4C(PWQ)", "W5C"; the BQ
// models' kSampleBqColourCode), 0 for none ("unset").
int PanelColourCount(const std::string& name, uint32_t config);

// The colours the monitors show on the model's slot columns when the
// printer's ink set is inkSet: those its layout names in the columns of the
// model's own slots.
int MonitorColourCount(const TModelData& model, int32_t inkSet, const std::string& serial);

// The sample's colour configuration, which its parameter set holds (record
// 10064) and its status report as the ink set. Of the ink sets whose slot
// layout the monitors name for the model, those whose colour count the
// panels name as the monitors show it come first; among them (or among all,
// where none does) the one that lays out the model's own slots, else the
// first that shows as many slots as the model has, else the first that shows
// the most; none is 0, which the tool reads as unset. A model without such
// ink sets has its own layout and the configuration named after its
// ink-slot count, or after the colours of its slots where that count is not
// theirs ("4C" on eight slots of four colours).
uint32_t SampleColorConfig(const std::string& name, const TModelData& model, const std::string& serial);

// The ink colour code of the chip in each ink slot of the report (the smart
// chips' codes, GetInkColor), for the sample whose colour configuration is
// inkSet: that of the slot's colour in the ink set's layout, 0 for a slot the
// layout leaves empty, which holds no chip.
std::vector<int32_t> SampleChipColours(const TModelData& model, int32_t inkSet, const std::string& serial);

std::vector<uint8_t> SamplePrinterReport(const TModelData& model, const TRecordView& records, const std::string& serial,
                                         const TSampleFirmware& firmware, const TCivilDate& today, uint8_t inkKind);
