// Message IDs of the speed-ripple page, named by their keys in the language file.
#pragma once

#include "listup/errorlog/ErrorLogOpen.h"  // the list-up and file-model texts the list pages share

enum TRippleMessage : int {
    MAIN_TAB_SPDRPL_INFO_CAP = 130,
    MSGBOX_RIPPLE_SAVE_ATT = 1645,
    MSGBOX_RIPPLE_RECV_FIN = 1646,
    MSGBOX_RIPPLE_RCVDATA_NONE = 1647,
    MSGBOX_RIPPLE_BINTORPD_FAIL = 1648,
    MSGBOX_RIPPLE_SAVE_FIN = 1650,
};
