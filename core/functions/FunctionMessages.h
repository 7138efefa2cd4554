// Message IDs of the side-menu service functions, named by their keys in the
// language file. IDs that the printer information services share (1301, 1302,
// 1323, 1395, ...) are in services/ServiceMessages.h.
#pragma once

// Each value must equal its number in the language file. All of them are written out, so adding or
// moving an entry does not shift the others. The enum is unscoped and therefore converts by itself
// to the int parameters of AskById and TellById.
enum TFunctionMessage : int {
    MAIN_BUTTON_HDRNK_ETRY_CAP = 60,
    MAIN_BUTTON_BDREP_WIZ_CAP = 74,
    MAIN_BUTTON_SERIAL_ETRY_CAP = 76,
    MAIN_BUTTON_NVRAM_INIT_CAP = 78,
    // Also the caption of the boxes that ReadEraseBlockCount shows.
    MAIN_BUTTON_BTCD_ERSE_CAP = 80,
    MAIN_BUTTON_GT_GLPM_OBT_CAP = 91,
    MAIN_BUTTON_GT_GLPM_EXP_CAP = 92,
    MAIN_BUTTON_PRNTINFO_RECV_CAP = 93,
    MAIN_BUTTON_IMGPK_ISTL_CAP = 94,
    MAIN_BUTTON_EXIT_CAP = 95,
    MAIN_HINT_BTN_PRNINF_UPLD = 469,
    MAIN_HINT_BTN_PRNINF_NUPLD = 470,
    BLWFWUPDT_FILESEL_FIL_RFL = 520,
    MLCFWUPDT_FILESEL_FIL_MLC = 521,
    LCFWUPDT_FILESEL_FIL_LCF = 522,
    COMM_STEXT_SERI_BCUL_CAP = 535,
    COMM_STEXT_SERI_BCERS_CAP = 536,
    DLOG_TTL_PARAM_SEND = 798,
    DLOG_TTL_PARAM_RECV = 801,
    // The clock function uses this as its opening question, under the caption TTL_DATE_ISTL_CONF.
    MSGBOX_SEQ_START_CONF = 1201,
    MSGBOX_SEQ_START_RECONF = 1202,
    MSGBOX_BDREPWIZ_START_CONF = 1203,
    MSGBOX_TYPE_RECV_CONF = 1225,
    MSGBOX_HDRKENT_START_CONF = 1226,
    MSGBOX_OVERWRITE_CONF = 1227,
    MSGBOX_SERIAL_RECV_CONF = 1228,
    MSGBOX_WYK_EXIT_CONF = 1234,
    MSGBOX_WYK_EXIT_PRNINFOBU_CONF = 1237,
    MSGBOX_WYK_EXIT_PRNINFOBU_FIN = 1238,
    MSGBOX_DATA_SEND_FIN = 1252,
    // Shown only after the clock was set and the backup step let the function go on.
    MSGBOX_DATE_SEND_FIN = 1253,
    MSGBOX_PRM_SEND_FIN = 1255,
    MSGBOX_HDRANK_ENT_FIN = 1257,
    MSGBOX_NVRAM_INIT_FIN = 1264,
    MSGBOX_BTCD_UL_FIN = 1265,
    MSGBOX_BTCD_ERS_FIN = 1266,
    MSGBOX_GT_GLPM_OBTAIN_FIN = 1285,
    MSGBOX_GT_GLPM_EXPAND_FIN = 1286,
    MSGBOX_BKUP_PRM_SAVED = 1288,
    MSGBOX_PRINF_OPEMODE_UNKNOWN = 1290,
    MSGBOX_HDRANK_SIZE_ERR = 1299,
    MSGBOX_HDRANK_PRM_ERR = 1300,
    MSGBOX_BMMODESW_OPEMOD_NG = 1337,
    MSGBOX_BMMODESW_CONF = 1338,
    MSGBOX_BMMODESW_ALREADY_BM = 1339,
    MSGBOX_BMMODESW_SUMODE_NG = 1340,
    MSGBOX_BMMODESW_FWNONSPT = 1341,
    MSGBOX_BMMODESW_FIN = 1342,
    MSGBOX_BMMODESW_BMREBOOT_NG = 1343,
    MSGBOX_BMMODESW_SWITCH_NG = 1344,
    MSGBOX_SNOENT_GT_ALRDYREG = 1345,
    MSGBOX_GT_GLPM_SAVEDIR_SEL = 1351,
    MSGBOX_GT_GLPM_SIZEERR = 1352,
    MSGBOX_GT_GLPM_REVCDERR = 1353,
    MSGBOX_GT_GLPM_SUMERR = 1354,
    MSGBOX_GT_GLPMEXP_SAVEDIR_SEL = 1355,
    // Caption of the clock function's opening question, its choice box and its finish box; its
    // communication error has another.
    TTL_DATE_ISTL_CONF = 1367,
    TTL_PRM_RECV_CONF = 1368,
    TTL_PRM_SEND_CONF = 1369,
    TTL_OVERWRITE_CONF = 1373,
    TTL_BOOTCD_ISTL_CONF = 1387,
    TTL_PRM_CONT_ERROR = 1394,
    // For an empty entry only; a text that is no number gets kNotANumberError instead.
    MSGBOX_BLOCKNUM_NO_ENTRY = 1863,
    // For a number outside the limits, such as -1 or 72; 0 and 71 pass.
    MSGBOX_BLOCKNUM_ENTRY_WRONG = 1864,
    MSGBOX_PRMSEND_PRTPRM_OW_CONF_1 = 1924,
    MSGBOX_PRMSEND_PRTPRM_OW_CONF_2 = 1925,
    MSGBOX_PRMSEND_PRTPRM_OW_CONF_3 = 1926,
    MSGBOX_PRMSEND_PRTPRM_OW_CONF_4 = 1927,
    MSGBOX_PRMSEND_OTHER_PRINTER_CONF = 1960,  // file serial, file model, printer serial, printer model
};

// Fixed texts of the functions (shown in every language).
inline constexpr const char* kErrorCaption = "error";
// 65535 is still accepted, 65536 is refused.
inline constexpr const char* kSelectYearError = "Select year error!";
inline constexpr const char* kSelectMonthError = "Select month error!";
// Covers days that the month lacks, such as 2023-02-29 or April 31.
inline constexpr const char* kSetDateError = "Set date error!";
// One text for both parts: 24:00 and 12:60 give the same box.
inline constexpr const char* kSetTimeError = "Set time error!";
// Takes exactly one argument, the text as typed.
inline constexpr const char* kNotANumberError = "'%s' is not a valid number.";
inline constexpr const char* kFileReadError = "[GE] File read error: %s";
inline constexpr const char* kFileWriteError = "[GE] File write error: %s";
