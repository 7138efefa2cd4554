// The ten value texts of a page's information panel, in the order the page
// fills them, and the texts of a receive: the receive time, the program's
// version, the printer's serial number and model, and the values its
// parameter records give.
#pragma once

#include "common/SystemTime.h"
#include "param/ParamRecord.h"

#include <string>

struct TInfoPanelRows {
    std::string CreDate;      // "Creation Date" (a receive: "Receive Date")
    std::string AppVer;       // "Application Ver."
    std::string Serial;       // "Serial No."
    std::string ColorType;    // "Ink Color / Type"
    std::string TotalPrint;   // "Total Print Area"
    std::string FirmVer;      // "Firmware Ver."
    std::string OpeTime;      // "Operation Time"
    std::string ActTag;       // "WYK Action Tag"
    std::string FpgaDigaVer;  // "FPGA / DIGA Ver."
    std::string FilePath;     // "File Path"
};

// The printer a page has read: its model name from the machine-type table
// ("-" when unknown), the series code of that model (0 when none), its
// serial number and firmware versions.
struct TInfoPrinter {
    std::string ModelName = "-";
    unsigned SeriesCode = 0;
    std::string Serial;
    std::string MainVersion, SubVersion;
};

// The rows after a receive: the record values from the parsed records, no
// action tag ("unsupported") and no file ("-").
TInfoPanelRows ReceivedInfoRows(const TParamRecordList& records, const TInfoPrinter& printer,
                                const TSystemTime& receiveTime);
