// The firmware versions of the sample printer of a model (SamplePrinter.h),
// as its inst.iq and its status report carry them: the main firmware, and
// every second firmware the tool shows beside it for the model, so that the
// information panels and the monitoring launcher show real versions:
// - the sub-controllers its machine-type row names (H-Cnt), as before;
// - the blower-heater, motor/LED or LED controller of its RX210 board, in
//   the second sub-controller's field, which that board's install reads;
// - else, on a series whose panels show a second version (the NVRAM of the
//   PROM printers), that version in the sub-controller's field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TSampleFirmware {
    std::string Main;
    std::string Sub;        // the sub-controller's field of inst.iq; "" for none ("-")
    std::string SecondSub;  // the second sub-controller's field (the 32-byte inst.iq); "" for none

    // The second version the tool shows: the sub-controller's, else the second's.
    const std::string& Shown() const { return Sub.empty() ? SecondSub : Sub; }
};

TSampleFirmware SampleFirmwareOf(const std::string& model);

// inst.iq: the main version at 0, the sub-controller's at 8 ("-" for none),
// the second sub-controller's at 16 in the 32-byte form of the printers that have one.
std::vector<uint8_t> InstIqFile(const TSampleFirmware& firmware);
