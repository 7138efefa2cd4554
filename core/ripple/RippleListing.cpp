#include "ripple/RippleListing.h"

#include "common/ByteConv.h"
#include "common/Cp932.h"
#include "common/SafeName.h"
#include "functions/FunctionNames.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace RippleListing {

struct TLabels {
    const char* FwVersion;
    const char* Model;
    const char* Serial;
    std::array<const char*, 2> Mode;       // groups 0-1, groups 2-3
    std::array<const char*, 2> Direction;  // even groups, odd groups
    std::array<const char*, 5> Servo;      // WC, GP, GI, LPF, PWM_SCALE
    const char* MeasurementPoint;
    const char* TimeAccuracy;
    const char* TfAccuracy;
    const char* StartTime;
    const char* EndTime;
    const char* BlockNumber;
    const char* ResultNo;
    std::array<const char*, 8> Result;
    const char* MeasuredValue;
    bool NumberResults;  // false: both results are numbered 0
};

const TLabels kEnglish{
    "F/W_VERSION,", "PRINTER_MODEL,", "SERIAL_NO,",
    {"QUALITY,", "SPEED,"}, {"SERVO_CW,", "SERVO_CCW,"},
    {"WC,", "GP,", "GI,", "LPF,", "PWM_SCALE,"},
    "MEASUREMENT_POINT,", "MEASUREMENT_TIME_ACCURACY,", "TF_ACCURACY,",
    "MEASUREMENT_START_TIME,", "MEASUREMENT_END_TIME,", "BLOCK_NUMBER,", "RESULT_NO,",
    {"DATA_EFFECTIVE_OR_INVALID,", "DIRECTION,", "START_POINT,", "END_POINT,", "MEASUREMENT_ACCURACY,",
     "DATA_BLOCK_LENGTH,", "PLOT_MODE,", "FREQUENCY,"},
    "MEASURED_VALUE", false};

const TLabels kJapanese{
    "バージョン,", "機種名,", "シリアルNo,",
    {"画質優先,", "速度優先,"}, {"サーボCW,", "サーボCCW,"},
    {"位置ゲイン,", "比例ゲイン,", "積分ゲイン,", "ローパスフィルタ,", "ＰＷＭスケール,"},
    "計測ポイント,", "計測時間精度,", "タイミングフェンス精度,",
    "計測開始日時,", "計測終了日時,", "ブロック数,", "結果番号,",
    {"データ有効・無効,", "方向,", "スタートポイント,", "エンドポイント,", "計測精度,", "データブロック長,",
     "作画モード,", "周波数,"},
    "測定値", true};

// The label in code page 932 (the English ones are ASCII and stay as they are).
std::string Label(const char* utf8)
{
    std::string bytes;
    if (!Utf8ToCp932(utf8, bytes))
        return utf8;
    return bytes;
}

// A zero-terminated text field: the bytes before the first zero byte.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

std::string Signed(uint32_t v) { return std::to_string(static_cast<int32_t>(v)); }

std::string Hex4(uint16_t v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", unsigned(v));
    return buf;
}

std::string DateText(uint32_t packed)
{
    TLogDateTime t;
    UnpackLogDateTime(t, packed);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%02u,%02u:%02u", unsigned(t.month), unsigned(t.day),
                  unsigned(t.year), unsigned(t.hour), unsigned(t.minute));
    return buf;
}

// Two's-complement negation that wraps: the smallest value stays as it is.
int32_t Negated(int32_t v) { return static_cast<int32_t>(0u - static_cast<uint32_t>(v)); }

}  // namespace RippleListing

std::vector<std::string> RippleListingLines(const std::string& language, const TZUFRippleData::TBlock& block)
{
    const RippleListing::TLabels& l = language == "Japanese" ? RippleListing::kJapanese : RippleListing::kEnglish;
    std::vector<std::string> lines;
    lines.reserve(kRippleListingLines);
    lines.push_back(RippleListing::Label(l.FwVersion) + RippleListing::FieldText(block.FwVersion));
    lines.push_back(RippleListing::Label(l.Model) + RippleListing::FieldText(block.PrinterModel));
    lines.push_back(RippleListing::Label(l.Serial) + RippleListing::FieldText(block.SerialNo));
    for (size_t g = 0; g < 4; ++g) {
        const auto& s = block.Servo[g];
        const std::string prefix = RippleListing::Label(l.Mode[g / 2]) + RippleListing::Label(l.Direction[g % 2]);
        lines.push_back(prefix + RippleListing::Label(l.Servo[0]) + RippleListing::Signed(s.WC));
        lines.push_back(prefix + RippleListing::Label(l.Servo[1]) + RippleListing::Hex4(s.GP));
        lines.push_back(prefix + RippleListing::Label(l.Servo[2]) + RippleListing::Hex4(s.GI));
        lines.push_back(prefix + RippleListing::Label(l.Servo[3]) + std::to_string(s.LPF));
        lines.push_back(prefix + RippleListing::Label(l.Servo[4]) + std::to_string(s.PWM_SCALE));
    }
    lines.push_back(RippleListing::Label(l.MeasurementPoint) + RippleListing::Signed(block.MEASUREMENT_POINT));
    lines.push_back(RippleListing::Label(l.TimeAccuracy) + RippleListing::Signed(block.MEASUREMENT_TIME_ACCURACY));
    lines.push_back(RippleListing::Label(l.TfAccuracy) + RippleListing::Signed(block.TF_ACCURACY));
    lines.push_back(RippleListing::Label(l.StartTime) + RippleListing::DateText(block.MEASUREMENT_START_TIME));
    lines.push_back(RippleListing::Label(l.EndTime) + RippleListing::DateText(block.MEASUREMENT_END_TIME));
    lines.push_back(RippleListing::Label(l.BlockNumber) + RippleListing::Signed(block.BLOCK_NUMBER));
    const std::string measured = RippleListing::Label(l.MeasuredValue);
    for (int r = 0; r < 2; ++r) {
        const auto& res = block.Result[r];
        lines.push_back(RippleListing::Label(l.ResultNo) + std::to_string(l.NumberResults ? r : 0));
        const std::array<uint32_t, 7> fields{res.DATA_EFFECTIVE_OR_INVALID, res.DIRECTION, res.START_POINT,
                                             res.END_POINT, res.MEASUREMENT_ACCURACY, res.DATA_BLOCK_LENGTH,
                                             res.PLOT_MODE};
        for (size_t i = 0; i < fields.size(); ++i)
            lines.push_back(RippleListing::Label(l.Result[i]) + RippleListing::Signed(fields[i]));
        lines.push_back(RippleListing::Label(l.Result[7]) + std::to_string(res.FREQUENCY));
        for (size_t n = 0; n < TZUFRippleData::MeasuredCount; ++n) {
            const int32_t v = r == 0 ? res.MEASURED_VALUE[n] : RippleListing::Negated(res.MEASURED_VALUE[n]);
            lines.push_back(measured + "[" + std::to_string(n + 1) + "]," + std::to_string(v));
        }
    }
    return lines;
}

std::string RippleCsvText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

std::string RippleDefaultSaveName(const std::string& serial, const TSystemTime& now)
{
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%u%02u%02u-%02u%02u", unsigned(now.year), unsigned(now.month),
                  unsigned(now.day), unsigned(now.hour), unsigned(now.minute));
    return "RPL_" + MakeSafeName(TrimSerialTail(serial)) + "_" + stamp;
}

TRippleSaveFiles RippleSaveFiles(const std::string& chosenName)
{
    return {chosenName + ".rpl", chosenName + ".csv"};
}
