// What the setup-information page does below its widgets: clear, receive from
// the printer, open a file, save the lists, and the side menu's one-step
// export (receive, list and save at once). Each fills the page core's lists,
// information texts and state (SetupInfoCore.h), which the page then shows;
// boxes and file dialogs go through the prompt seam.
#pragma once

#include "listup/setup/SetupInfoCore.h"

#include <string>

class TServiceContext;

// Message IDs of the page (those both list pages show: ListPageOps.h).
enum TSetupMessage : int {
    MAIN_TAB_SETUP_LIST_CAP = 121,
    DLOG_TTL_SETUP_SAVE = 807,
    MSGBOX_SUIF_SAVE_FIN = 1267,
    MSGBOX_SETUP_INFO_DL_FIN = 1409,
    MSGBOX_STUP_FILEOPEN_CSVFILE_NG = 1410,
    MSGBOX_STUP_FILEOPEN_PIEFILE_NG = 1411,
    MSGBOX_STUP_FILEOPEN_RDIFILE_NG = 1412,
    MSGBOX_STUP_FILEOPEN_FILEMDL_DIF = 1413,
    MSGBOX_STUP_LISTTOTXT_ERR = 1414,
    TTL_SETUP_INFO_DL_CONF = 1415,
};

// The filters of the two save dialogs.
extern const char* const kSetupListFilter;      // the page's save
extern const char* const kSetupInfoFileFilter;  // the one-step export

// Empties both lists, the information texts and the serial number; the panel
// takes the received (true) or opened mode. The model name stays.
void SetupClear(TSetupInfoCore& page, bool receivedMode);

// The main window's rotary flag for data of a model: 1 when the model has
// rotary user types and parameter set 2 holds its rotary record with exactly
// one byte. acceptUnknown: the model "unknown" tests the record as well.
uint8_t SetupRotaryFlag(const TSetupInfoCore& page, const std::string& modelName, bool acceptUnknown);

// Receives param.prm from the linked printer into parameter set 2 and lists it.
void SetupRecv(TSetupInfoCore& page, TServiceContext& svc);

// Opens a parameter file (.prm), printer-information report (.csv, .pie) or
// remote-diagnosis package (.rdi) into parameter set 2 and lists it.
void SetupOpen(TSetupInfoCore& page, const std::string& path);

// The lists as the setup list file's text.
std::string SetupSaveText(const TSetupInfoCore& page);
// Asks for the file and writes the lists; false when nothing was written.
bool SetupSave(TSetupInfoCore& page);

// The one-step export: receives param.prm, lists it and asks where to save
// the lists ("SetupList_<printer serial>_..."). The page stays cleared (no
// save, no target list, no serial, no action tag or file path) while its
// memos and panel show the lists. Any model is listed; the rotary flag comes
// from the data just received, the target list stays as it was. True when
// the file was written.
bool GetSetupInfo(TSetupInfoCore& page, TServiceContext& svc);
