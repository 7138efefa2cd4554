// One printer of a model for the simulator to serve, for trying the tool
// without a printer:
//
//     printer-sim --sample KX-4712 --root DIR [--date YYYY-MM-DD]
//     printer-sim --root DIR --port 69 --printer yes
//
// Its files are made on the printer's own date (SampleDay.h): every date they
// hold lies on the history that ends on that day (SampleHistory.h), and a
// sample of a model made on one day is the same byte for byte.
//
// The folder holds what the tool reads from a printer of that model when it
// links and finds the model, receives on the parameter, adjustment, setup and
// log-analysis pages, shows the monitoring and panel information, runs the
// diagnosis-mode monitors and the other pages and side-menu functions the
// tool offers for the model:
//   OrvikModuleId, BoardDependent  the main board of the model's first machine-type row
//   Ope.mod                        "PR": ready to print
//   inst.iq                        main firmware 1.14 and the second firmware the tool
//                                  shows for the model (SampleFirmware.h)
//   param.prm                      the serial number (the model's serial tag), the model
//                                  code, the information panels' records, and every record
//                                  the model's adjustment, setup and log builders read
//                                  (ListUpRecords.h, SampleRecords.h)
//   Sys.rpt                        the status report of the first read (SamplePrinterReport.h),
//                                  which the printer moves from read to read (StatusReportMotion.h)
//   PnlDt                          a panel frame: the model's name and "READY", one lamp lit
//   errlog.hst, speed.rpl, ...     the error history, the speed ripple and the files and
//                                  records of the other pages and functions
//                                  (SampleFunctionFiles.h)
#pragma once

#include "SampleDay.h"
#include "SampleFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TSampleFile {
    std::string Name;
    std::vector<uint8_t> Bytes;
};

// The models a sample can be made of: the model-definition table's, without
// the placeholders "unknown" and "disconnect", which no printer reports.
std::vector<std::string> SampleModelNames();

// The files of one printer of the model whose date is today; false (files
// empty) for a name that SampleModelNames does not hold.
bool SamplePrinterFiles(const std::string& model, const TCivilDate& today, std::vector<TSampleFile>& files);

// One file of the sample printer of the model by its name; empty for a model
// that SampleModelNames does not hold or a file its printer has not.
std::vector<uint8_t> SamplePrinterFile(const std::string& model, const TCivilDate& today, const std::string& name);

// The reason a model that SampleModelNames does not hold is refused, as the
// first line of WriteSamplePrinter's refusal begins: no model "NAME" in the
// model table (the name as EscapedText).
std::string UnknownModelText(const std::string& model);

// A text the user gave as the simulator's messages show it: the bytes a
// terminal may act on escaped as the shell's $'...' reads them back
// ("\x1b", "\xc2\x9b"), so that none reaches the terminal: every byte below
// 0x20, 0x7F, the C1 controls U+0080 to U+009F (C2 80 to C2 9F) and every
// byte that is not part of valid UTF-8 (a lone 0x9B among them); the backslash
// and the double quote take a backslash ("\\", "\""). Other UTF-8 text, a
// Japanese name, stays as it is.
std::string EscapedText(const std::string& text);

// The words after head, a space before each, on lines of at most 79 columns:
// a word that would pass the end starts the next line, under the first word
// (one longer than a line stands alone on its line). No line end after the
// last line.
std::string WrappedWords(const std::string& head, const std::vector<std::string>& words);

// Writes one printer of the model whose date is today into folder, which is made when missing
// (SampleFolder.h: however the path names it, the folder it leads to is new
// or empty, and the files go into the folder that was checked, each made by
// write). 0 written, with the folder as the system resolved it in resolved
// when given; 2 with the reason in error when the model is unknown (the
// reason then lists the models one series a line, no line over 79 columns),
// the folder is not a folder, a link to a missing one, or holds anything
// already, it cannot be made, or a file cannot be written: then none of the
// files is left, nor any level of the folder that this made, and a folder
// that was there stays. The model and the folder show in error as
// EscapedText.
int WriteSamplePrinter(const std::string& model, const TCivilDate& today, const std::filesystem::path& folder,
                       std::string& error, const TSampleFileWriter& write = WriteNewFileBytesAt,
                       std::filesystem::path* resolved = nullptr);
