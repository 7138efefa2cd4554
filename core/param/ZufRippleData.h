// The printer's speed-ripple block (printer file speed.rpl, saved .rpl files):
// 8192 bytes naming the printer, its servo gains, the measurement's conditions
// and two measurement results of 896 values. This class checks a block and
// decodes it; it never writes one.
//
// Block, all numbers big-endian: "SRME", a 32-bit block sum, three
// zero-terminated texts (firmware version 8, model 16, serial number 20), four
// servo groups, the measurement header (to offset 128), then two results of
// 4032 bytes. The block sum is the sum of every byte except the sum itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TZUFRippleData {
public:
    static constexpr size_t BlockSize = 8192;
    static constexpr size_t MeasuredCount = 896;

    // Servo gains of one print priority and turning direction.
    struct TServoGroup {
        uint32_t WC;
        uint16_t GP;
        uint16_t GI;
        uint16_t LPF;
        uint16_t PWM_SCALE;
    };

    struct TResult {
        uint32_t DATA_EFFECTIVE_OR_INVALID;
        uint32_t DIRECTION;
        uint32_t START_POINT;
        uint32_t END_POINT;
        uint32_t MEASUREMENT_ACCURACY;
        uint32_t DATA_BLOCK_LENGTH;
        uint32_t PLOT_MODE;
        uint16_t FREQUENCY;
        uint8_t Unlisted30[2];
        int32_t MEASURED_VALUE[MeasuredCount];
        uint8_t Unlisted3616[416];
    };

    // The decoded block: the file's layout with numbers in host order.
    struct TBlock {
        char Magic[4];
        uint32_t BlockSum;
        char FwVersion[8];
        char PrinterModel[16];
        char SerialNo[20];
        // QUALITY/SERVO_CW, QUALITY/SERVO_CCW, SPEED/SERVO_CW, SPEED/SERVO_CCW
        TServoGroup Servo[4];
        uint32_t MEASUREMENT_POINT;
        uint8_t Unlisted104[4];
        uint32_t MEASUREMENT_TIME_ACCURACY;
        uint32_t TF_ACCURACY;
        uint32_t MEASUREMENT_START_TIME;  // packed: year 31-24, month 23-20, day 19-14, hour 13-8, minute 7-0
        uint32_t MEASUREMENT_END_TIME;
        uint32_t BLOCK_NUMBER;
        TResult Result[2];
    };

    TZUFRippleData() = default;

    // Checks RawBlock and fills BlockData; false after the error box.
    bool Parse();
    // The model the printer names in a block: the model field's bytes before
    // its first zero. Empty, without a box, for bytes that are no block
    // (another size or magic).
    static std::string PrinterModelText(const std::vector<uint8_t>& block);

    std::string MessageCaption;
    std::string MessageText;
    TBlock BlockData{};
    std::vector<uint8_t> RawBlock;

private:
    uint32_t ReadUInt32(size_t& pos, uint32_t& sum) const;
    int32_t ReadInt32(size_t& pos, uint32_t& sum) const;
    uint16_t ReadUInt16(size_t& pos, uint32_t& sum) const;
    void CopyBytes(void* dst, size_t n, size_t& pos, uint32_t& sum) const;
    bool Fail(int textId);
};

static_assert(sizeof(TZUFRippleData::TServoGroup) == 12);
static_assert(sizeof(TZUFRippleData::TResult) == 4032);
static_assert(sizeof(TZUFRippleData::TBlock) == TZUFRippleData::BlockSize);
