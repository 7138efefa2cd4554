// Message IDs of the monitoring launcher.
#pragma once

#include "report/ReportMessages.h"  // MSGBOX_MNTINFO_SAVE_FIN

enum TMonitorMessage : int {
    SMMENU_DIALOG_CAP = 71,
    SMMENU_TITLE_CAP = 923,
    SMMENU_LABEL_CSMART_CAP = 929,
    SMMENU_LABEL_ICREDIT_CAP = 930,
    SMMENU_BUTTON_MNTINFSAVE_CAP = 942,
    MSG_SYSM_RESTART_MONITOR = 1786,
    MSG_SYSM_NSPT_MONITOR = 1787,
    MSG_SYSM_CHK_PACKSIZE = 1788,
    MSG_SYSM_MNTINFO_SAVE_CONF = 1789,
};

// Processing-notice kinds of the launcher (texts 1136 to 1138).
enum TMonitorProcessKind : int {
    kProcessMonitoring = 10,
    kProcessMonitorStopped = 11,
    kProcessPrinterBusy = 12,
};
