// What the adjustment-parameter page does below its widgets: clear, receive
// from the printer, open a file, save the list. Each fills the page core's
// lines, information texts and state (AdjustParamCore.h), which the page then
// shows; boxes and file dialogs go through the prompt seam, their caption the
// page's (message 122).
#pragma once

#include "listup/adjust/AdjustParamCore.h"

#include <string>

class TServiceContext;

// Message IDs of the page (those both list pages show: ListPageOps.h).
enum TAdjustMessage : int {
    MAIN_TAB_ADJST_PRM_CAP = 122,
    DLOG_TTL_ADJST_SAVE = 808,
    MSGBOX_ADPM_SAVE_FIN = 1268,
    MSGBOX_AJST_PARAM_DL_FIN = 1416,
    MSGBOX_AJST_FILEOPEN_CSVFILE_NG = 1417,
    MSGBOX_AJST_FILEOPEN_PIEFILE_NG = 1418,
    MSGBOX_AJST_FILEOPEN_RDIFILE_NG = 1419,
    MSGBOX_AJST_FILEOPEN_FILEMDL_DIF = 1420,
};

// Empties the list, the information texts and the serial number; the panel
// takes the received (true) or opened mode. The model name stays.
void AdjustClear(TAdjustParamCore& page, bool receivedMode);

// Receives param.prm from the linked printer into parameter set 2 (the service
// context's) and lists it.
void AdjustRecv(TAdjustParamCore& page, TServiceContext& svc);

// Opens a parameter file (.prm), printer-information report (.csv, .pie) or
// remote-diagnosis package (.rdi) into parameter set 2 and lists it. The
// extension is checked first and the file read into a buffer of its own;
// parameter set 2 changes only once the file was read whole.
void AdjustOpen(TAdjustParamCore& page, const std::string& path);

// The saved file's text: byte-order mark, header, information lines and the
// list, every line ended by CR LF.
std::string AdjustSaveText(const TAdjustParamCore& page);
// The proposed file name "ADJ_<serial>_<yyyymmdd-hhmm>.txt" (serial made safe).
std::string AdjustSaveName(const std::string& serial, const TSystemTime& time);
// Asks for the file and writes the list; false when nothing was written.
bool AdjustSave(TAdjustParamCore& page);
