// The default adjustment builder (model codes of no family): its frame and
// the values it settles before its first line.
#pragma once

#include "listup/adjust/AdjustBuilderFrame.h"

#include <string>

struct TDefaultFrameValues {
    std::string SerialText;   // the serial-number record's text; empty when missing
    int FirmwareNumber = 0;   // from record 400; 0 when missing
    int FastSpeedFlag = 0;    // 1: the model and firmware have the fast print speed
    int SpeedMode = 2;        // record 80: 1 High, 2 Normal, 3 SuperHigh; 2 when missing
};
TDefaultFrameValues DefaultFrameValues(const TAdjustBuilderFrame& frame);

// The default builder's lines after its frame: machine type, PG, VR, head ranks and voltages,
// the alignment blocks, margins and machine settings, servo gains and speed mode, each group
// for the model codes that have it. True after the last line.
bool AppendDefaultGroups(const TAdjustBuilderFrame& frame, const TDefaultFrameValues& values);
