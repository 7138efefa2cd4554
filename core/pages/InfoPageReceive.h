// The receive of the monitoring- and panel-information pages: the question,
// the printer checks, the firmware versions, the page's own printer file (the
// status report or the panel data), then param.prm into the work parameter
// set, whose records give the information panel. Every failure shows its box
// (or the check's own) and stops; the page empties itself once the printer has
// passed its checks, so a later stop leaves it empty.
#pragma once

#include "pages/InfoPanelRows.h"

#include <functional>
#include <string>
#include <vector>

class TPrinterAccess;
class TZUFParamData;

struct TInfoReceiveSteps {
    int CaptionId = 0;
    // The printer must be in the operation mode "PR" first.
    bool RequireOperationMode = false;
    // The page's printer file, read into the general transfer buffer.
    std::string FirstFile;
    // The printer passed its checks: the page lays itself out for its model.
    std::function<void(const TInfoPrinter& printer)> PrinterKnown;
    // Empties the page before the first read.
    std::function<void()> ClearPage;
    // Takes the reply of the first file; false stops the receive (the
    // function has shown its own box).
    std::function<bool(const std::vector<uint8_t>& reply)> TakeReply;
};

// True when everything was read: rows and printer are filled, the processing
// notice has ended and the page shows them and its closing box. False when
// the receive stopped (the engineer cancelled, or after the failure's box).
bool RunInfoPageReceive(TPrinterAccess& printer, TZUFParamData& workSet, const TInfoReceiveSteps& steps,
                        TInfoPanelRows& rows, TInfoPrinter& info);
