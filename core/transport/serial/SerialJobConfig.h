// Fixed waits and length bounds of the serial jobs. The defaults are the
// production values; tests shorten the waits.
#pragma once

#include <cstdint>

struct TSerialJobConfig {
    // Pause after "VU" got no answer, before "PU" is sent.
    int VuRetryWaitMs = 500;
    // Boot-code installation: pause between the erase request and its reply.
    int BootEraseRequestWaitMs = 7500;
    // Boot-code erase: the board is given 6000 steps of this length to finish.
    int EraseStepMs = 10;
    // QR-code scan: pause between opening the port and asking for the scan.
    int ScanArmWaitMs = 500;
    // Boot-mode flash write: pauses after the new-bit-rate reply and after 0x40.
    int FlashBitRateWaitMs = 1000;
    int FlashTransitionWaitMs = 1000;

    // Largest length the printer may announce, per exchange; a larger one
    // ends the job before any buffer is sized from it.
    uint32_t MaxTextLength = 0x10000;        // "VU"
    uint32_t MaxParamImageLength = 0x1000000; // "PU"
    uint32_t MaxHistoryLength = 0x1000000;   // "HU"
    uint32_t MaxRippleLength = 0x100000;     // "RU"

    // The same bounds with every fixed wait set to 0 (simulated lines).
    static TSerialJobConfig WithoutWaits()
    {
        TSerialJobConfig c;
        c.VuRetryWaitMs = c.BootEraseRequestWaitMs = c.EraseStepMs = c.ScanArmWaitMs = 0;
        c.FlashBitRateWaitMs = c.FlashTransitionWaitMs = 0;
        return c;
    }
};
