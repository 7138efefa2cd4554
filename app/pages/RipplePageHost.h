// What the speed-ripple page uses of the main window beyond the parameter
// pages' host: the printer's serial-number check, the buffer that the
// speed-ripple receive fills and the mark of its tab. The main window
// implements it.
#pragma once

#include "pages/ParamPageHost.h"

#include <cstdint>
#include <string>
#include <vector>

class TRipplePageHost : public TParamPageHost {
public:
    // The linked printer's serial number must match the selected model:
    // 0 with the serial number read, 1 refused (its own boxes shown).
    virtual int CheckPrinterSerial(std::string& serial) = 0;
    // The buffer that the speed-ripple receive (job 16) fills.
    virtual std::vector<uint8_t>& RippleBuffer() = 0;
    // The mark of a tab of the page row ("RPL"): whether its page holds data,
    // drawn in the colour given.
    virtual void SetTabMark(const char* page, bool hasData, QColor colour) = 0;
};
