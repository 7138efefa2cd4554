// The waveform editor page's format operations, below its widgets: a byte
// image to a waveform record and back, and a record to and from the editor's
// selectors and grid. The page (TDischargeWaveFormEditTabPage) forwards to
// them. The operations change nothing when they fail; the caller shows the
// message in an error box.
#pragma once

#include "wave/WaveformData.h"

#include <cstdint>
#include <string>
#include <vector>

class TWaveGridModel;
class TZUFIniFile;

// Results of the operations.
enum TWaveResult : int {
    WaveDone = 0,
    WaveIncomplete = 1,  // a selector or the SP data is empty; the box was shown
    WaveFailed = 2,      // the message says why
};

class TDischargeWaveFormEditCore {
public:
    // grid and settings must outlive the page; the current model is read from
    // the settings at each call.
    TDischargeWaveFormEditCore(TWaveGridModel& grid, const TZUFIniFile& settings);

    // Image to record. Header fields and states are assigned as their bytes
    // are read, the state list sized to the header's count before the states;
    // an image too short for what it announces gives WaveFailed with the
    // fields read so far. Any count is accepted; bytes after the last state's
    // common state are ignored.
    static int ParseWaveImage(dl_waveform_data& record, std::vector<uint8_t> image, std::string& error);

    // Record to image: 32 + 32 * stateCount bytes. The common-state byte of
    // every state is written only when the grid's voltage row changes more
    // than 14 times over all its state columns, hidden ones included.
    // WaveFailed, with the image unchanged, when a voltage cell is not a
    // number in hundredths or the record holds fewer states than its count.
    int BuildWaveImage(std::vector<uint8_t>& image, dl_waveform_data record, std::string& error) const;

    // Selectors, SP data and grid to record, with the state count of the
    // current model and wave type and a header value of 1. SP data bytes that
    // its text does not reach keep the record's values. WaveIncomplete after
    // its box, or WaveFailed naming the first cell that does not convert; the
    // record is then unchanged.
    int ReadWaveGrid(dl_waveform_data& record, std::string& error) const;

    // Record to selectors, SP data and the state columns 1 to stateCount.
    // WaveFailed, with nothing written, when the record holds fewer states
    // than its count.
    int ShowWaveData(dl_waveform_data record, std::string& error);

private:
    TWaveGridModel& grid_;
    const TZUFIniFile& settings_;
};
