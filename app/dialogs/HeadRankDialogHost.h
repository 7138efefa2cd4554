// What the head rank dialogs need of the main window: the service functions'
// context (settings, parameter set 2, the head-rank state), the model colour
// and the QR-code scan on the serial link. The main window implements it;
// tests fake it.
#pragma once

#include <QColor>

#include <cstdint>
#include <vector>

class TFunctionContext;

class THeadRankDialogHost {
public:
    virtual ~THeadRankDialogHost() = default;
    virtual TFunctionContext& Functions() = 0;
    // The current model's colour.
    virtual QColor ModelColour() = 0;
    // Reads one line from the QR-code reader (the serial job of the scan, in
    // the communication dialog) with the port time-out; the state word at its
    // end (35 done) and the line in scan.
    // The communication dialog while the entry dialog is open: its count-down
    // shown and its abort button hidden (true), or as before (false).
    virtual void ShowScanCountdown(bool shown) = 0;
    virtual int RunQrScan(int timeoutMs, int codeType, int rankLength, std::vector<uint8_t>& scan) = 0;
};
