// The sample printer's firmware versions and status report as the tool reads
// them: every model shows its second firmware where the tool shows one; the
// report's heaters are set as the model's setup listing shows, its smart
// chips carry the colours of their slots, and the simulator serves a report
// that moves from read to read while it stays that of a working printer.
#include "SamplePrinterFixture.h"

#include "SamplePrinter.h"
#include "SampleStatusReport.h"
#include "StatusReportMotion.h"

#include "firmware/InstIqData.h"
#include "mainform/FirmwareVersionText.h"
#include "models/MachineTypeRecord.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/SlotColumnLayout.h"
#include "monitor/SysRptDecoder.h"
#include "monitor/SysRptPoll.h"
#include "services/FirmwareVersions.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace SampleStatusReportSimTest {

using TRecord = std::unique_ptr<sysrpt_binary_data>;

TRecord Decoded(const std::vector<uint8_t>& report)
{
    auto record = std::make_unique<sysrpt_binary_data>();
    EXPECT_EQ(DecodeSysRpt(*record, report), 0);
    return record;
}

std::vector<uint8_t> SampleFile(const std::string& model, const std::string& name)
{
    std::vector<uint8_t> bytes = SamplePrinterFile(model, kFixedSampleDay, name);
    EXPECT_FALSE(bytes.empty()) << model << " has no " << name;
    return bytes;
}

int Series(const std::string& model)
{
    return TPrinterInfoRecord().GetSeriesCode(model);
}

class SampleStatusReportSim : public SamplePrinterFixture {
protected:
    // The status report as the tool reads it from the printer.
    TRecord ReadReport()
    {
        EXPECT_EQ(ctx.QuietTransfer("Sys.rpt", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET), TR_DONE);
        return Decoded(ctx.TransferBuffer());
    }
};

TEST_F(SampleStatusReportSim, EveryModelShowsItsSecondFirmwareVersionWhereTheToolShowsOne)
{
    // The information panels' firmware row from inst.iq, and the monitoring
    // launcher's from the status report: no version reads "unknown", and both
    // show the same versions.
    for (const std::string& model : SampleModelNames()) {
        Make(model);
        std::string main, sub;
        ASSERT_EQ(GetFirmwareVersions(ctx, main, sub, false), 0) << model;
        const std::string panel = GetFirmwareVersionText(static_cast<unsigned>(Series(model)), main, sub);
        EXPECT_EQ(panel.find("unknown"), std::string::npos) << model << ": " << panel;
        EXPECT_EQ(FirmwareLineOf(*ReadReport(), Series(model)), panel) << model;
    }
    // Each kind of second firmware in the field its tool reads.
    const struct {
        const char* model;
        const char* panel;
        std::string sub, sub2;  // inst.iq's sub-controller texts as the installs read them
    } kinds[] = {
        {"KX-4712", "1.14(Main) / 1.05(H-Cnt)", "105", ""},
        {"IWL-7593CG", "1.14(Main) / 1.05(H-Cnt)", "105", "102"},
        {"KX-7526K", "1.14(Main) / 1.03(Blower)", "unknown", "103"},
        {"IWL-6974HY", "1.14(Main) / 1.03(MLC)", "unknown", "103"},
        {"IWL-7593HG", "1.14(Main) / 1.03(LCF)", "unknown", "103"},
        {"OQ-8368ZR", "1.14(PROM) / 1.10(NVRAM)", "110", ""},
        {"CZ-8319CG", "1.14(PROM) / 1.10(NVRAM)", "110", ""},
        {"LX-8319", "1.14(PROM) / 1.10(NVRAM)", "110", ""},
        {"KX-7512D", "1.14(Main)", "unknown", ""},
    };
    for (const auto& k : kinds) {
        Make(k.model);
        std::string main, sub;
        ASSERT_EQ(GetFirmwareVersions(ctx, main, sub, false), 0);
        EXPECT_EQ(GetFirmwareVersionText(static_cast<unsigned>(Series(k.model)), main, sub), k.panel);
        instiq_entry_data entry;
        ASSERT_EQ(ctx.ReadInstIq(entry), 0);
        EXPECT_EQ(entry.subctrl_version, k.sub) << k.model;
        EXPECT_EQ(entry.subctrl_version2, k.sub2) << k.model;
    }
}

// The number a setup line shows after its label ("35C", "30min"; "Off" is 0),
// at the n-th line that holds the label.
int ListedNumber(const std::vector<std::string>& lines, const std::string& label, int n = 1)
{
    for (const std::string& line : lines) {
        const size_t at = line.find(label);
        if (at == std::string::npos || --n > 0)
            continue;
        const std::string value = line.substr(at + label.size());
        return value.rfind("Off", 0) == 0 ? 0 : std::atoi(value.c_str());
    }
    ADD_FAILURE() << "no line " << n << " with \"" << label << "\"";
    return -1;
}

TEST_F(SampleStatusReportSim, TheHeatersAreSetAsTheSetupListingShows)
{
    // Per zone (pre, platen, after) the lines of the printing temperature, the
    // stand-by temperature and the time-out, each with its place among the
    // lines of its label; none: the zone is off, or the model keeps no such
    // setting (a heater then stands by at 30 C).
    struct TLine {
        const char* label;
        int n;
    };
    struct TZone {
        TLine print, standby, timeout;
    };
    const TLine none{nullptr, 0};
    const TZone off{none, none, none};
    const struct {
        const char* model;
        TZone pre, platen, after;
    } cases[] = {
        {"KX-4712",
         {{"PreHeater    = ", 1}, none, {"Standby Heat = ", 1}},
         {{"PlatenHeater = ", 1}, none, {"Standby Heat = ", 1}},
         {{"AfterHeater  = ", 1}, none, {"Standby Heat = ", 1}}},
        {"KX-4731",
         {{"PreHeater    = ", 1}, none, {"Standby Heating= ", 1}},
         {{"PlatenHeater = ", 1}, none, {"Standby Heating= ", 1}},
         {{"Dryer        = ", 1}, none, {"Standby Heating= ", 1}}},
        {"IWL-7565DG", off, off, {{"Dryer        = ", 1}, none, {"Standby Heating= ", 1}}},
        {"KX-8357DR",
         {{"Heater(Upper)= ", 1}, none, {"Standby Heating= ", 1}},
         {{"Heater(Lower)= ", 1}, none, {"Standby Heating= ", 1}},
         off},
        {"IWL-T563CG-F", off, {{"Heater                     = ", 1}, none, {"Standby Heat               = ", 1}}, off},
        {"OQ-8368ZR", off,
         {{" PlatenHeater= ", 1}, {"  Pla. Heater= ", 1}, {"  Pla. Heater= ", 2}},
         {{" Drier       = ", 1}, {"  Drier      = ", 1}, {"  Drier      = ", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        Make(c.model);
        ASSERT_EQ(Link(), c.model);
        const std::vector<std::string> lines = ReceiveSetup().Lines;
        const TRecord report = ReadReport();
        const TZone* zones[] = {&c.pre, &c.platen, nullptr, &c.after};
        for (size_t z = 0; z < 4; ++z) {
            if (!zones[z])
                continue;
            const TZone& zone = *zones[z];
            const heater_zone_settings& set = report->heater_controller.zone_settings[z];
            const int print = zone.print.label ? ListedNumber(lines, zone.print.label, zone.print.n) : 0;
            const int standby = zone.standby.label ? ListedNumber(lines, zone.standby.label, zone.standby.n)
                                                   : std::min(print, 30);
            const int timeout = zone.timeout.label ? ListedNumber(lines, zone.timeout.label, zone.timeout.n) : 0;
            EXPECT_EQ(set.set_print_temperature, print) << "zone " << z;
            EXPECT_EQ(set.set_standby_temperature, standby) << "zone " << z;
            EXPECT_EQ(set.standby_timeout, timeout) << "zone " << z;
            EXPECT_EQ(set.set_print_temperature_ad, print ? ThermistorAd(print) : 0) << "zone " << z;
            EXPECT_EQ(set.set_standby_temperature_ad, standby ? ThermistorAd(standby) : 0) << "zone " << z;
        }
    }
}

// The slot codes the smart-chip monitor shows for the model on the report
// (the sample's serial: the model's tag, "A" after a three-letter tag, six digits).
TSlotLayout MonitoredSlots(const std::string& model, const sysrpt_binary_data& report)
{
    TMemorySettingsStore store;
    const TZUFIniFile settings(store);
    const TModelData* data = settings.FindModel(model);
    TSlotLayout codes = ModelSlotCodes(data);
    const std::string tag = TMachineTypeRecord().GetSerialTagByName(model);
    const std::string serial = tag + (tag.size() == 3 ? "A" : "") + "123456";
    ApplyPrinterInkLayout(codes, data->ModelNumber, report.ink_set_code, 0, serial);
    return codes;
}

TEST(SampleStatusReport, EveryModelReportsAWorkingPrinter)
{
    for (const std::string& model : SampleModelNames()) {
        SCOPED_TRACE(model);
        const TRecord report = Decoded(SampleFile(model, "Sys.rpt"));
        // Each slot the monitors show holds a read chip of its colour; the
        // other positions hold no chip.
        const TSlotLayout layout = MonitoredSlots(model, *report);
        int read = 0;
        for (size_t k = 0; k < layout.size(); ++k) {
            const chip_info_record& chip = report->chip_info[k + 1];
            if (layout[k] == 0) {
                EXPECT_EQ(chip.chip_read_flag, -1) << "slot " << k + 1;
                continue;
            }
            ++read;
            EXPECT_EQ(chip.chip_read_flag, 1) << "slot " << k + 1;
            ink_color_data colour{};
            GetInkColor(static_cast<uint8_t>(chip.ink_color_code), colour);
            EXPECT_STREQ(colour.name, HeadColorTable(layout[k]).name) << "slot " << k + 1;
            EXPECT_LE(chip.ink_consumption, chip.ink_capacity) << "slot " << k + 1;
            EXPECT_EQ(chip.ink_empty_flag, 0) << "slot " << k + 1;
        }
        EXPECT_GE(read, 4);
        // Heaters warmed up and printing, each that is on at its set
        // temperature and standing by no warmer, each that is off at the
        // room's temperature.
        const heater_controller_record& heaters = report->heater_controller;
        EXPECT_EQ(heaters.warm_up_complete_flag, 1);
        EXPECT_EQ(heaters.printing_flag, 1);
        for (size_t z : {0u, 1u, 3u}) {
            const heater_zone_settings& set = heaters.zone_settings[z];
            EXPECT_LE(set.set_print_temperature, 60) << "zone " << z;
            EXPECT_LE(set.set_standby_temperature, set.set_print_temperature) << "zone " << z;
            for (uint16_t reading : heaters.zone_readings[z].temperature) {
                if (set.set_print_temperature == 0)
                    EXPECT_LT(reading, 30) << "zone " << z;
                else
                    EXPECT_EQ(reading, set.set_print_temperature) << "zone " << z;
            }
        }
    }
}

TEST(SampleStatusReport, TheReportMovesAsAWorkingPrinterReadAfterRead)
{
    // Over an hour of reads every 3 s: the same bytes for the same read, the
    // readings within two degrees of the first read's, and each chip's ink
    // drawn read after read, a new cartridge put in when one runs out.
    const std::vector<uint8_t> first = SampleFile("KX-7552", "Sys.rpt");
    const TRecord base = Decoded(first);
    EXPECT_EQ(MovedStatusReport(first, 0), first);
    EXPECT_EQ(MovedStatusReport(first, 7), MovedStatusReport(first, 7));
    TRecord before = Decoded(first);
    int cartridges = 0;
    for (int step = 1; step <= 1200; ++step) {
        const TRecord now = Decoded(MovedStatusReport(first, step));
        for (size_t i = 0; i < 16; ++i) {
            EXPECT_LE(std::abs(now->head_temperature[i] - base->head_temperature[i]), 2);
            EXPECT_EQ(now->head_unit_temperature_ad[i] - base->head_unit_temperature_ad[i],
                      (now->head_unit_temperature[i] - base->head_unit_temperature[i]) * kThermistorAdPerDegree);
        }
        for (size_t z = 0; z < 4; ++z)
            for (size_t n = 0; n < 4; ++n)
                EXPECT_LE(std::abs(now->heater_controller.zone_readings[z].temperature[n] -
                                   base->heater_controller.zone_readings[z].temperature[n]),
                          2);
        EXPECT_EQ(now->heater_controller.zone_settings, base->heater_controller.zone_settings);
        for (size_t slot = 1; slot <= 8; ++slot) {
            const chip_info_record& chip = now->chip_info[slot];
            const chip_info_record& last = before->chip_info[slot];
            ASSERT_LE(chip.ink_consumption, chip.ink_capacity);
            const uint32_t left = chip.ink_capacity - chip.ink_consumption;
            EXPECT_EQ(now->ink_near_end_flag[slot - 1], left < chip.ink_capacity / 10 ? 1 : 0);
            if (chip.ink_consumption > last.ink_consumption) {
                EXPECT_LT(chip.ink_credit, last.ink_credit);
                EXPECT_EQ(chip.insertion_count, last.insertion_count);
            } else {
                ++cartridges;
                EXPECT_EQ(chip.insertion_count, last.insertion_count + 1) << "slot " << slot << ", read " << step;
            }
        }
        before = Decoded(MovedStatusReport(first, step));
    }
    // The cartridge that was near its end has been changed.
    EXPECT_EQ(base->ink_near_end_flag[2], 1);
    EXPECT_GE(cartridges, 1);
}

TEST_F(SampleStatusReportSim, TheSimulatorServesAReportThatMovesBetweenReads)
{
    TPrinterOptions options;
    options.moveStatusReport = true;
    printer.SetOptions(options);
    Make("KX-4712");
    const TRecord first = ReadReport();
    const TRecord second = ReadReport();
    // The set points stay; the head and heater readings drift by a degree or
    // two and the chart moves; every chip has drawn ink.
    EXPECT_EQ(second->heater_controller.zone_settings, first->heater_controller.zone_settings);
    EXPECT_NE(second->head_temperature[0], first->head_temperature[0]);
    EXPECT_LE(std::abs(second->head_temperature[0] - first->head_temperature[0]), 2);
    int moved = 0;
    for (size_t z : {0u, 1u, 3u})
        for (size_t n = 0; n < 4; ++n) {
            const int d = second->heater_controller.zone_readings[z].temperature[n] -
                          first->heater_controller.zone_readings[z].temperature[n];
            EXPECT_LE(std::abs(d), 2);
            moved += d != 0;
        }
    EXPECT_GT(moved, 0);
    for (size_t slot = 1; slot <= 4; ++slot) {
        EXPECT_GT(second->chip_info[slot].ink_consumption, first->chip_info[slot].ink_consumption) << slot;
        EXPECT_LT(second->chip_info[slot].ink_credit, first->chip_info[slot].ink_credit) << slot;
        EXPECT_LE(second->chip_info[slot].ink_consumption, second->chip_info[slot].ink_capacity) << slot;
    }
    // The folder keeps the first read's report.
    EXPECT_EQ(Got("Sys.rpt"), SampleFile("KX-4712", "Sys.rpt"));
}

}  // namespace SampleStatusReportSimTest
