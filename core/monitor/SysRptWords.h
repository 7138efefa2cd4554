// The packed words of the monitoring record, taken apart for the monitors that
// show them. A word of -1 has no value; the monitors test for it before they
// unpack.
#pragma once

#include <cstdint>

// vrb_psc_date: bits 30-28 the kind (0 invalid, 1 written by a card writer,
// 2 written by a production jig), 27-16 year, 15-8 month, 7-0 day.
struct TChipWriteDate {
    int kind = 0;
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const TChipWriteDate&) const = default;
};
TChipWriteDate UnpackChipWriteDate(int32_t word);

// Expiry and production date words of chip_dates: bits 31-20 year, 19-16
// month, 15-11 day. Any negative word other than -1: no date registered.
struct TChipDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const TChipDate&) const = default;
};
TChipDate UnpackChipDate(int32_t word);

// blower_status: bits 23-16 control state, 15-8 error state, then four
// signals in bits 3 to 0.
struct TBlowerStatus {
    int control_state = 0;      // 0 off, 1 initial, 2 standby, 3 waiting for warm-up, 4 warm-up done, 5 cooling, 6 error
    int error_state = 0;        // 0 normal, 1 warm-up error, 2 fan error, 3 temperature error
    bool over_temperature = false;
    bool fan_stopped = false;
    bool warm_up_signal = false;
    bool switch_pressed = false;

    bool operator==(const TBlowerStatus&) const = default;
};
TBlowerStatus UnpackBlowerStatus(int32_t word);
