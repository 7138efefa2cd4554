// One discharge waveform of the printer - the drive waveform of one head,
// nozzle row and wave type - as a list of states. Its byte image (what .wfd
// files and the printer's "WaveInfo" files hold) is a 32-byte big-endian header
// and one 32-byte record per state; TDischargeWaveFormEditCore reads and
// writes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// One state of the waveform. Times and voltages are in hundredths (of a
// microsecond, of a volt); the four flags are levels during the state.
struct dl_waveform_state {
    uint32_t lat = 0;
    uint32_t nchg = 0;
    uint32_t ch = 0;
    uint32_t dRec = 0;
    uint32_t time = 0;     // end time, counted from the waveform's start
    uint32_t voltage = 0;  // voltage reached at the end time
    uint8_t commonState = 0;

    bool operator==(const dl_waveform_state&) const = default;
};

struct dl_waveform_data {
    uint16_t head = 0;        // 0 to 3
    uint16_t nozzle = 0;      // 0 row A, 1 row B
    uint16_t waveType = 0;    // 0 to 6, the items of the wave-type list
    uint16_t stateCount = 0;  // a parsed record holds exactly this many states
    uint32_t headerValue = 0; // 1 when read from the editor; kept as read from an image
    std::array<uint8_t, 4> spData{};
    std::vector<dl_waveform_state> states;

    bool operator==(const dl_waveform_data&) const = default;
};

// Sizes of the byte image.
inline constexpr size_t kWaveHeaderSize = 32;
inline constexpr size_t kWaveStateSize = 32;
