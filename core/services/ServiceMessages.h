// Message IDs of the printer information services, named by their keys in the
// language file. The progress captions of the transfers are in
// transport/TransferRoutine.h.
#pragma once

enum TServiceMessage : int {
    MAIN_BUTTON_PRNINF_BKUP_CAP = 84,
    LINK_BUTTON_CANCEL_CAP = 1126,
    MSGBOX_PRINTER_SERIAL_CONF = 1214,
    MSGBOX_PRINTER_SERIAL_MISMATCH = 1215,
    MSGBOX_PRINTER_SERIAL_ENT_CONF = 1217,
    MSGBOX_PRINTER_SELECT_NO_CONF = 1218,
    MSGBOX_SELECT_MODEL_PRN_DIFF_CONT = 1232,
    MSGBOX_PRINTER_NONSERIAL_CONT = 1233,
    MSGBOX_TRY_AUTO_MODEL_SEL = 1239,
    MSGBOX_SERIAL_ENT_FIN = 1256,
    MSGBOX_AUTOPM_SEL_FIN = 1287,
    MSGBOX_PACK_COMM_ERR = 1301,
    MSGBOX_RFN_NONSPT_ERR = 1302,
    MSGBOX_OPEMODE_NOT_BM = 1305,
    MSGBOX_OPEMODE_NOT_PR = 1306,
    MSGBOX_MACHINE_TYPE_DISAG = 1308,
    MSGBOX_PINFOBU_BKUP_FAIL = 1323,
    TTL_SERIAL_ENT_CONF = 1371,
    TTL_OPE_MODE_CONF = 1378,
    TTL_PRINTER_TYPE_CONF = 1380,
    TTL_PRINTER_SERIAL_CONF = 1383,
    TTL_PRINTER_SELECT_NO_CONF = 1384,
    TTL_AUTO_MODEL_SEL = 1391,
    TTL_PACK_COMM_ERROR = 1395,
    MSGBOX_CNFG_MAIN_INFO_CLEAR = 1613,
    MSGBOX_LINK_ERR_RETRY_CONF = 1845,
    MSGBOX_LINK_COMM_ERR_CONF = 1846,
    MSGBOX_LINK_MAIN_FW_UPDATE = 1847,
    MSGBOX_ENTRY_MODULEID_ERROR = 1848,
    MSGBOX_LINK_MODEL_NOT_FOUND = 1849,
    MSGBOX_SERIAL_ENTRY_CONF = 1850,
    MSGBOX_LINK_SERIAL_NONE_CHECK = 1852,
    MSGBOX_LINK_SERIAL_NONE_ENTRY = 1853,
    MSGBOX_LINK_SERIAL_NONE_CHGBM = 1854,
    MSGBOX_LINK_SERIAL_DIFF_CHANGE = 1856,
    MSGBOX_LINK_SERIAL_DIFF_BM_CHANGE = 1857,
    MSGBOX_ENTRY_SERIALNO_CONF = 1858,
    MSGBOX_PRINTER_PARAM_NONE = 1859,
    TTL_DETERMINATION_ERROR = 1861,
};

// Kinds of the main window's processing notice.
enum TProcessKind : int {
    PROCESS_DOWNLOAD = 0,      // 1127
    PROCESS_UPLOAD = 1,        // 1128
    PROCESS_OPEMODE_CHECK = 2, // 1129
    PROCESS_MODEL_CHECK = 3,   // 1130
};

// Fixed texts of the protocol and format faults.
inline constexpr const char* kDataErrorCaption = "Data error";
inline constexpr const char* kOpeModeSizeError = "[OC] Packet receive size error";
inline constexpr const char* kModuleIdSizeError = "[MC] Packet receive size error";
inline constexpr const char* kSerialFormatError = "[SC] Serial number format error";
inline constexpr const char* kModelCodeFormatError = "[MNC] Receive data format error";
inline constexpr const char* kVerdictSizeError = "[VC] Packet receive size error";
inline constexpr const char* kSerialRecordError = "[SR] Serial number record cannot be built";

// A message box whose caption and text are message IDs.
int ShowMessageById(int captionId, int textId, unsigned flags);
