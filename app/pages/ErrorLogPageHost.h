// What the error-history page uses of the main window besides every page's
// needs: the linked printer, the buffer the error log is received or opened
// into, parameter set 2 with the printer's or a report's parameters, the
// serial-number check, the automatic printer-information backup and the tab
// header's mark. The main window implements it; tests fake it.
#pragma once

#include "pages/PageHost.h"
#include "param/ParamRecord.h"

#include <QColor>

#include <cstdint>
#include <string>
#include <vector>

class TPrinterAccess;
class TZUFParamData;

class TErrorLogPageHost : public TPageHost {
public:
    virtual TPrinterAccess& Printer() = 0;
    // The error-history buffer: filled by the receive of errlog.hst, or by an
    // open with the image of the file.
    virtual std::vector<uint8_t>& ErrorHistoryBuffer() = 0;
    // Parses parameter set 2 as received for the selected model: false after
    // the parser's own messages.
    virtual bool ParseWorkParamSet() = 0;
    virtual const TParamRecordList& WorkParamRecords() = 0;
    // Parameter set 2 itself: an opened report's parameters go into it.
    virtual TZUFParamData& WorkParamSet() = 0;
    // The linked printer's serial number must be readable and fit the selected
    // model: 0 yes (kept, see PrinterSerial), 1 no (its own boxes shown).
    virtual int CheckPrinterSerial() = 0;
    virtual std::string PrinterSerial() = 0;
    // The automatic printer-information backup with an operation tag, when the
    // window's settings ask for it: false only when it ran and failed.
    virtual bool RunAutoBackup(const std::string& actionTag) = 0;
    // The tab header: marked in the colour while the page holds a list.
    virtual void SetTabMark(bool hasData, const QColor& colour) = 0;
};
