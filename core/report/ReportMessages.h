// Message IDs of the service-server worker and of the printer-information
// acquisition and upload, named by their keys in the language file. The build
// failure (1323) and the operating-mode error (1290) are shared with the
// service functions (services/ServiceMessages.h, functions/FunctionMessages.h).
#pragma once

#include "monitor/MonitorMessages.h"  // MSGBOX_MNTINFO_SAVE_FIN

enum TReportMessage : int {
    UNIPRGRS_LABEL_LOGINCHK_CAP = 857,
    UNIPRGRS_LABEL_PRNINFOUL_CAP = 1139,
    UNIPRGRS_LABEL_PRNINFOBU_CAP = 1140,
    MSGBOX_PINFOBU_START_CONF = 1205,
    MSGBOX_PINFOBU_DIFFOPEMODE_CONF = 1206,
    MSGBOX_PINFOUL_ONLSTART_CONF = 1207,
    MSGBOX_PINFOUL_OFLSTART_CONF = 1208,
    MSGBOX_PINFOBU_BKUP_FIN = 1276,
    MSGBOX_PINFOUL_ONLINE_FIN = 1277,
    MSGBOX_PINFOUL_OFFLINE_FIN = 1278,
    MSGBOX_PINFOUL_RDI_READ_FAIL = 1326,
    MSGBOX_PINFOUL_PRNINFO_NONE = 1327,
    MSGBOX_PINFOUL_KXCACT_NONE = 1328,
    MSGBOX_PINFOUL_KXCACT_STOP = 1329,
    MSGBOX_PINFOUL_WYK_PRHBT = 1330,
    MSGBOX_PINFOUL_KXCLOGIN_NG = 1331,
    MSGBOX_PINFOUL_NETWORK_NG = 1332,
    MSGBOX_PINFOUL_UPLOAD_MISS = 1333,
    MSGBOX_PINFOUL_UPLOAD_ERR = 1334,
    MSGBOX_PINFOUL_PRNINFO_SAVEDIR_SEL = 1335,
};
