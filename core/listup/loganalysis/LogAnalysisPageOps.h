// What the log-analysis page does below its widgets: clear, receive from the
// printer, open a file, save the cards. Each changes the page core
// (LogAnalysisCore.h), which the page then shows; boxes and file dialogs go
// through the prompt seam under the page's caption (message 136).
#pragma once

#include "listup/loganalysis/LogAnalysisCore.h"

#include <string>

class TServiceContext;
class TZUFIniFile;

enum TLogAnalysisMessage : int {
    MAIN_TAB_LOG_ANALYSIS_CAP = 136,
    MSGBOX_LGIF_TXTSAVE_FIN = 1269,
    MSGBOX_LGIF_CSVSAVE_FIN = 1270,
    MSGBOX_LGAL_FILEOPEN_CSVFILE_NG = 1487,
    MSGBOX_LGAL_FILEOPEN_PIEFILE_NG = 1488,
    MSGBOX_LGAL_FILEOPEN_RDIFILE_NG = 1489,
    MSGBOX_LGAL_FILEOPEN_FILEMDL_DIF = 1490,
};

// The save dialog's filter (place 1 the text report, 2 CSV) and its title,
// which stays Japanese in every language.
extern const char* const kLogExportFilter;
extern const char* const kLogExportTitle;

// Empties the page; the panel takes the received (true) or opened layout and
// the card selector the cards of the selected model.
void LogAnalysisClear(TLogAnalysisCore& page, const TZUFIniFile& settings, bool received);

// Receives param.prm from the linked printer into parameter set 2 and lists
// the cards the selected model offers.
void LogAnalysisRecv(TLogAnalysisCore& page, TServiceContext& svc);

// Opens a parameter file (.prm), printer-information report (.csv, .pie) or
// remote-diagnosis package (.rdi) into parameter set 2 (a report's
// temporary-backup image into set 4) and lists the cards of the file's model.
void LogAnalysisOpen(TLogAnalysisCore& page, TZUFIniFile& settings, const std::string& path);

// The export's text: byte-order mark, title, information block and the card
// blocks, every line ended by LF.
std::string LogAnalysisSaveText(const TLogAnalysisCore& page, TLogExportFormat format);
// The proposed file name "LGA_<serial>_<yyyymmdd-hhmm>" (serial made safe; the
// dialog adds the extension).
std::string LogAnalysisSaveName(const std::string& serial, const TSystemTime& time);
// Asks for the file and its format and writes it once; false when nothing was written.
bool LogAnalysisSave(TLogAnalysisCore& page, TZUFIniFile& settings);
