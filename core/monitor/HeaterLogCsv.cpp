#include "monitor/HeaterLogCsv.h"

#include "common/SafeName.h"
#include "monitor/SysRptBinaryData.h"
#include "pages/ParamCsv.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Zones of the heater record logged as the groups Pre, Pla and Aft.
constexpr std::array<size_t, kHeaterGroups> kGroupZones = {0, 1, 3};

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void AppendNumber(std::string& line, uint32_t value)
{
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line.append(digits, end);
}

}  // namespace

std::vector<int64_t> HeaterLogSamples(const sysrpt_binary_data& record)
{
    const heater_controller_record& heater = record.heater_controller;
    std::vector<int64_t> samples(kHeaterLogSeries, 0);
    for (int g = 0; g < kHeaterGroups; ++g) {
        const heater_zone_settings& set = heater.zone_settings[kGroupZones[size_t(g)]];
        const uint16_t values[kHeaterSetValues] = {set.set_print_temperature, set.set_print_temperature_ad,
                                                   set.set_standby_temperature, set.set_standby_temperature_ad,
                                                   set.standby_timeout};
        for (int k = 0; k < kHeaterSetValues; ++k)
            samples[HeaterSetSeries(g, k)] = values[k];
        const heater_zone_readings& readings = heater.zone_readings[kGroupZones[size_t(g)]];
        for (int n = 0; n < kHeaterThermistors; ++n) {
            samples[HeaterTempSeries(g, n)] = readings.temperature[size_t(n)];
            samples[HeaterAdSeries(g, n)] = readings.temperature_ad[size_t(n)];
        }
    }
    // The flags are logged by their low 16 bits.
    samples[kHeaterWarmUpSeries] = uint16_t(heater.warm_up_complete_flag);
    samples[kHeaterPrintingSeries] = uint16_t(heater.printing_flag);
    return samples;
}

THeaterLogColumns HeaterLogColumns(const std::array<std::string, kHeaterGroups>& captions,
                                   const std::array<int, kHeaterGroups>& thermistors)
{
    THeaterLogColumns columns;
    for (size_t g = 0; g < size_t(kHeaterGroups); ++g) {
        columns.Names[g] = Trimmed(captions[g]);
        columns.Thermistors[g] = std::clamp(thermistors[g], 0, kHeaterThermistors);
    }
    return columns;
}

std::string BuildHeaterLogCsv(const THeaterLogHeader& header, const THeaterLogColumns& columns,
                              const std::vector<std::vector<int32_t>>& buffers)
{
    std::string text = "\xEF\xBB\xBF";
    text += "ヒーター温度遷移ロギングデータ\n\n";
    text += "プリンタ機種名," + CsvCell(header.ModelName) + "\n";
    text += "シリアル番号," + CsvCell(header.Serial) + "\n";
    text += "ロギング開始日時," + CsvCell(header.StartDate) + "\n";
    text += "最終ロギング日時," + CsvCell(header.LastUpdate) + "\n";
    text += "プロットカウント," + std::to_string(header.Plot) + "/" + std::to_string(header.PlotCount) + "\n";
    text += "ロギング時間," + CsvCell(header.TimeText) + "\n";
    text += "ロギング間隔," + CsvCell(header.IntervalText) + "\n\n";

    static const char* const kSetHeadings[kHeaterSetValues] = {"_作画温度", "_作画温度AD値", "_待機温度",
                                                               "_待機温度AD値", "_待機タイムアウト時間"};
    text += "プロット番号,";
    for (size_t g = 0; g < size_t(kHeaterGroups); ++g) {
        if (columns.Thermistors[g] <= 0)
            continue;
        const std::string& name = columns.Names[g];
        for (const char* heading : kSetHeadings)
            text += CsvCell(name + heading) + ",";
        for (int n = 1; n <= columns.Thermistors[g]; ++n) {
            const std::string thermistor = name + "_サーミスタ" + std::to_string(n);
            text += CsvCell(thermistor) + "," + CsvCell(thermistor + "AD値") + ",";
        }
    }
    text += "温め完了,作画中\n";

    // Every buffer holds the same number of slots; a missing one reads 0.
    const size_t slots = buffers.empty() ? 0 : buffers.front().size();
    const auto value = [&](size_t series, size_t slot) -> uint16_t {
        return series < buffers.size() && slot < buffers[series].size() ? uint16_t(buffers[series][slot]) : 0;
    };
    text.reserve(text.size() + slots * (8 + 6 * kHeaterLogSeries));
    for (size_t i = 0; i < slots; ++i) {
        AppendNumber(text, uint32_t(i + 1));
        text += ',';
        for (int g = 0; g < kHeaterGroups; ++g) {
            if (columns.Thermistors[size_t(g)] <= 0)
                continue;
            for (int k = 0; k < kHeaterSetValues; ++k) {
                const uint16_t set = value(HeaterSetSeries(g, k), i);
                if (set == 0xFFFF)
                    text += '-';
                else
                    AppendNumber(text, set);
                text += ',';
            }
            for (int n = 0; n < columns.Thermistors[size_t(g)]; ++n) {
                AppendNumber(text, value(HeaterTempSeries(g, n), i));
                text += ',';
                AppendNumber(text, value(HeaterAdSeries(g, n), i));
                text += ',';
            }
        }
        AppendNumber(text, value(kHeaterWarmUpSeries, i));
        text += ',';
        AppendNumber(text, value(kHeaterPrintingSeries, i));
        text += '\n';
    }
    return text;
}

std::string HeaterLogFileName(const std::string& serial, const TSystemTime& start)
{
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%d%02d%02d%02d%02d", start.year, start.month, start.day, start.hour,
                  start.minute);
    return "WYK_Heater_Tmp_Log_" + MakeSafeName(serial) + "_" + stamp + ".csv";
}
