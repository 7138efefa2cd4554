// What the sample printer (SamplePrinter.h) holds for the pages and side-menu
// functions the tool offers for its model, beyond the files and records that
// the link, the information panels and the list pages read:
//   errlog.hst           the error history (SampleErrorLog.h), which the error-history
//                        page, the printer-information backup and every remote-diagnosis
//                        package read (the exit's backup, the automatic backup after a
//                        function, the monitoring launcher's save)
//   speed.rpl            the speed-ripple block (SampleSpeedRipple.h), for a model
//                        that offers the speed-ripple page; the reports name the
//                        printer's model from it
//   WaveInfo.HHNNWW      the discharge waveforms (SampleWaveforms.h), for a model
//                        that offers the waveform editor
//   OrvikHModuleId       the heater controller's module ID, for a model that has one
//   OrvikRModuleId       the blower heater's or the motor/LED controller's, for a
//   OrvikMModuleId       model that has that sub board
//   serialnum            the registered serial number, for a model that keeps its own
//   maintlog.txt, gethistory, getparam
//                        the maintenance log, history and parameters, for a model
//                        that offers the maintenance bundle
// and in the parameter image the user media or user type names (the model's
// default names) and the names' language flag of the 16-name models, where no
// list page reads those records.
#pragma once

#include "SamplePrinter.h"

#include "mainform/FunctionMenuLayout.h"
#include "param/ParamRecord.h"
#include "settings/ModelData.h"

#include <string>
#include <vector>

// Adds the files of the pages and functions that the model's layout (its tabs
// and side menu) offers to the printer's files, dated on its history up to
// its date today (SampleHistory.h).
void AddFunctionFiles(const TFunctionMenuLayout& layout, const TModelData& data, const std::string& serial,
                      const std::string& firmware, const TCivilDate& today, std::vector<TSampleFile>& files);

// Adds the records of the functions that the records lack, in ID order.
void AddFunctionRecords(const TFunctionMenuLayout& layout, const TModelData& data, TParamRecordList& records);
