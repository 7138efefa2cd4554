// Every model's sample printer (printer-sim --sample) as the tool lists it:
// the adjustment, setup (menu setup and user types, rotary ones too) and
// log-analysis pages that each model of the model table offers, listed from
// the sample's parameter image by the page cores, show what a working printer
// of the model shows: every reading finds its record at its size, no line
// reads "unknown" where the builder names the values or has an empty value,
// and what the builders name by the model (its heads, ink slots and ink) is
// the model's; what the listings and the information panel show of a quantity
// the status report holds too is what the report holds.
#include "SamplePrinterFixture.h"

#include "SamplePrinter.h"

#include "listup/InkTables.h"
#include "listup/ListPageOps.h"
#include "listup/adjust/AdjustDispatch.h"
#include "listup/setup/SetupBuilderTable.h"
#include "monitor/SysRptDecoder.h"
#include "report/PicsvData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace SamplePrinterListingTest {

// One model's sample as its pages list it.
struct TSampleListing {
    TModelData Model;
    // The lines of the adjustment ("A "), the menu setup ("S ") and the user
    // types ("U "), each after its page's letter.
    std::vector<std::string> Lines;
    // The cells of every row of each card the model offers.
    std::map<int, std::vector<std::vector<std::string>>> Cards;
    // The readings that found no record of their size ("S: record 400 of 8 bytes").
    std::vector<std::string> Misses;
    // The boxes of the adjustment and setup listings (none) and the log
    // list-up's one box.
    std::vector<TMessageBoxRequest> ListBoxes, LogBoxes;
    // The information panel's colour configuration, and the status report as
    // the monitors read it.
    std::string ColorConfig;
    std::shared_ptr<const sysrpt_binary_data> Report;
};

// The sample of the model listed as the pages list a receive: the adjustment
// and setup listings by series (the rotary user types when the sample holds
// the rotary record), then the log cards of the model.
TSampleListing ListSample(const std::string& model)
{
    TSampleListing listing;
    TMemorySettingsStore store;
    TZUFIniFile settings(store);
    const TModelData* data = settings.FindModel(model);
    TZUFParamData set;
    set.Image = SamplePrinterFile(model, "param.prm");
    if (set.Image.empty() || !data) {
        ADD_FAILURE() << model << ": no sample";
        return listing;
    }
    listing.Model = *data;
    auto report = std::make_shared<sysrpt_binary_data>();
    if (DecodeSysRpt(*report, SamplePrinterFile(model, "Sys.rpt")) != 0)
        ADD_FAILURE() << model << ": the sample's Sys.rpt does not decode";
    listing.Report = report;
    settings.CurrentModelName = model;
    settings.CurrentModel = *data;
    set.ImageSize = static_cast<uint32_t>(set.Image.size());
    if (!set.Parse({model, data->OsMagic, data->InitMark, data->SystemName})) {
        ADD_FAILURE() << model << ": the sample's param.prm does not parse";
        return listing;
    }
    listing.ColorConfig = ListDataTexts(set, model).ColorType;

    std::string page;
    const TRecordSnapshot snapshot = [&listing, &page](const TParamRecordList& records) {
        auto view = std::make_shared<const TRecordView>(records);
        return TRecordView([&listing, &page, view](uint16_t id, size_t size, TBytes& out) {
            const int result = view->Fetch()(id, size, out);
            if (result != 0)
                listing.Misses.push_back(page + ": record " + std::to_string(id) + " of " + std::to_string(size) +
                                         " bytes");
            return result;
        });
    };
    TScriptedPrompt prompt;
    const int series = TPrinterInfoRecord().GetSeriesCode(model);
    if (SampleModelOffers(model, "APR")) {
        page = "A";
        TAdjustParamCore adjust(settings, set);
        adjust.ModelName = model;
        adjust.Snapshot = snapshot;
        ListUpBySeries(adjust, series, ADJUST_MODE_RECEIVED);
        for (const std::string& line : adjust.Memo.Lines())
            listing.Lines.push_back("A " + line);
    }
    if (SampleModelOffers(model, "SIR")) {
        page = "S";
        uint8_t rotary = 0;
        TSetupInfoCore setup(settings, set, rotary);
        rotary = SetupRotaryFlag(setup, model, false);
        setup.ModelName = model;
        setup.Snapshot = snapshot;
        ListUpSetupBySeries(setup, series, SETUP_MODE_RECEIVED);
        for (const std::string& line : setup.SetupMemo.Lines())
            listing.Lines.push_back("S " + line);
        for (const std::string& line : setup.UserTypeMemo.Lines())
            listing.Lines.push_back("U " + line);
    }
    listing.ListBoxes = prompt.Boxes();
    prompt.Clear();
    if (SampleModelOffers(model, "LGA")) {
        page = "L";
        TZUFParamData set4;
        TLogAnalysisCore logs(settings, set, set4);
        logs.SetColumnCaptions();
        logs.FillBrowseTargets(settings, model);
        logs.SetLogAnalysisLayout(model);
        logs.Snapshot = snapshot;
        logs.ListUp(model, picsv_data_struct{});
        for (int card = 0; card < LOG_CARDS; ++card)
            if (logs.Offers(card))
                for (const TLogCardRow& row : logs.Lists[static_cast<size_t>(card)].Rows)
                    listing.Cards[card].push_back(row.SubItems);
        listing.LogBoxes = prompt.Boxes();
    }
    return listing;
}

// Every model's listing, made once (a second or so) for the tests below, with
// the message texts that name their IDs.
const std::map<std::string, TSampleListing>& Listings()
{
    static const std::map<std::string, TSampleListing> listings = [] {
        const TMessageIds ids;
        std::map<std::string, TSampleListing> all;
        for (const std::string& model : SampleModelNames())
            all[model] = ListSample(model);
        return all;
    }();
    return listings;
}

std::string TrimRight(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Lines that the builder lists without a value whatever the printer holds.
struct TNoValueLine {
    std::set<std::string> Models;
    const char* Line;  // the page's letter and the line, trailing blanks left out
    const char* Why;
};
const TNoValueLine kNoValueLines[] = {
    {{"KX-7535HK"}, "A Color Set             =", "model code 46 keeps no colour set"},
    {{"KX-4731", "KX-4731R", "KX-4731RC"}, "S [18]: Exhaust Fan    =", "model codes 32, 54 and 67 list no exhaust fan"},
    {{"KX-7531D", "KX-7531DR", "KX-8331D", "KX-8331DR"}, "S [ 9]: Prevent Stick  =", "no stand-by heating"},
    {{"KX-7531D", "KX-7531DR", "KX-8331D", "KX-8331DR"}, "S [10]: Standby Heating=", "no stand-by heating"},
};

bool ListsNoValue(const std::string& model, const std::string& line)
{
    return std::any_of(std::begin(kNoValueLines), std::end(kNoValueLines), [&](const TNoValueLine& l) {
        return l.Models.count(model) && TrimRight(line) == l.Line;
    });
}

// The head log kinds of the model table whose colour cell names no colour
// configuration: every entry reads "unknown" there.
const std::set<int> kHeadLogKindsWithoutColours = {10};

TEST(SamplePrinterListing, EveryModelListsItsPagesAndEveryReadingFindsItsRecord)
{
    ASSERT_EQ(Listings().size(), SampleModelNames().size());
    for (const auto& [model, listing] : Listings()) {
        SCOPED_TRACE(model);
        EXPECT_EQ(listing.Misses, std::vector<std::string>{});
        EXPECT_EQ(listing.ListBoxes.size(), 0u);
        const bool offersLogs = SampleModelOffers(model, "LGA");
        EXPECT_EQ(listing.Lines.empty(), !SampleModelOffers(model, "APR") && !SampleModelOffers(model, "SIR"));
        // The list-up's one box says every card listed, on the models that keep a ring of head records.
        ASSERT_EQ(listing.LogBoxes.size(), offersLogs ? 1u : 0u);
        if (offersLogs && listing.Model.HistoryCount != 0) {
            EXPECT_EQ(listing.LogBoxes[0].flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION))
                << listing.LogBoxes[0].text;
        }
    }
}

TEST(SamplePrinterListing, NoLineReadsUnknownOrAnEmptyValue)
{
    // Every option the builders name a value of holds one of the named
    // values, and every setting is there at the size its builder reads: no
    // "unknown" (a code past the option's names) and no empty value (a
    // record missing, or of another size), but where the builder lists none.
    for (const auto& [model, listing] : Listings()) {
        for (const std::string& line : listing.Lines) {
            EXPECT_EQ(line.find("unknown"), std::string::npos) << model << ": " << line;
            const std::string trimmed = TrimRight(line);
            const bool empty = trimmed.back() == '=' || trimmed.back() == ':';
            EXPECT_TRUE(!empty || ListsNoValue(model, line)) << model << ": " << line;
        }
        for (const auto& [card, rows] : listing.Cards)
            for (const std::vector<std::string>& cells : rows)
                for (size_t c = 0; c < cells.size(); ++c) {
                    const bool colourNamed = !(card == HDR && c == 5 &&
                                               kHeadLogKindsWithoutColours.count(listing.Model.HistoryKind));
                    EXPECT_TRUE(cells[c] != "unknown" || !colourNamed) << model << ": card " << card << " column " << c;
                }
    }
}

// The number of a decimal or "0x" hexadecimal text.
long Number(const std::string& text)
{
    return std::stol(text, nullptr, text.rfind("0x", 0) == 0 ? 16 : 10);
}

TEST(SamplePrinterListing, WhatTheBuildersNameByTheModelIsTheModels)
{
    const std::regex icvColour("#(\\d+)");
    for (const auto& [model, listing] : Listings()) {
        SCOPED_TRACE(model);
        const int heads = std::stoi(listing.Model.HeadCount);
        const int inkSlots = std::stoi(listing.Model.InkSlotCount);
        const auto rows = [&listing](int card) {
            const auto found = listing.Cards.find(card);
            return found != listing.Cards.end() ? found->second : std::vector<std::vector<std::string>>{};
        };
        // Head replacements: a head of the model (a one-head model's head 1
        // replaced twice), the model's ink, and a colour configuration of its
        // ink slots ("8" and the unit "C", text 374) on the kinds that count colours.
        for (const std::vector<std::string>& cells : rows(HDR)) {
            ASSERT_GE(cells.size(), 7u);
            const int head = std::stoi(cells[4].substr(1));
            EXPECT_TRUE(head >= 1 && head <= heads) << cells[4];
            if (!kHeadLogKindsWithoutColours.count(listing.Model.HistoryKind)) {
                EXPECT_EQ(cells[5], std::to_string(inkSlots) + Id(374));
            }
            EXPECT_NE(cells[6], "unknown");
        }
        // Ink switches to the colour set of the model's slots: texts 325 (4 colours) to 329 (8).
        for (const std::vector<std::string>& cells : rows(ICV)) {
            ASSERT_GE(cells.size(), 5u);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(cells[4], m, icvColour)) << cells[4];
            EXPECT_LE(std::stoi(m[1]) - 325 + 4, inkSlots) << cells[4];
        }
        // Print jobs spend the ink of the model's slots (columns 23 to 30), none of others.
        for (const std::vector<std::string>& cells : rows(PRT)) {
            ASSERT_GE(cells.size(), 31u);
            for (int slot = 0; slot < 8; ++slot) {
                const std::string& ink = cells[static_cast<size_t>(23 + slot)];
                EXPECT_EQ(ink.rfind("0", 0) == 0, slot >= inkSlots) << "slot " << slot + 1 << ": " << ink;
            }
        }
        // The adjustment's colour set ("4 Color", "W5 Color") of no more colours than ink slots.
        const std::regex colourSet("A Color Set += W?(\\d) Color");
        for (const std::string& line : listing.Lines) {
            std::smatch m;
            if (std::regex_match(line, m, colourSet)) {
                EXPECT_LE(std::stoi(m[1]), inkSlots) << line;
            }
        }
        // Ink-kind switches between kinds the card names ("-" for a code it lacks).
        for (const std::vector<std::string>& cells : rows(IKC)) {
            ASSERT_GE(cells.size(), 4u);
            EXPECT_NE(cells[2], "-");
            EXPECT_NE(cells[3], "-");
        }
    }
}

// Calls check(rule, model, listing, line, match) for every line of every
// listing that a rule's Line matches, and fails each rule that matches none.
template <typename TRule, size_t N, typename TCheck>
void ForEachLineOfARule(const TRule (&rules)[N], TCheck check)
{
    std::map<const char*, int> checked;
    for (const auto& [model, listing] : Listings())
        for (const std::string& line : listing.Lines)
            for (const TRule& rule : rules) {
                std::smatch m;
                if (!std::regex_match(line, m, rule.Line))
                    continue;
                ++checked[rule.What];
                check(rule, model, listing, line, m);
            }
    for (const TRule& rule : rules)
        EXPECT_GT(checked[rule.What], 0) << rule.What;
}

TEST(SamplePrinterListing, SettingsReadAsASetUpPrinterHoldsThem)
{
    struct TRule {
        const char* What;
        std::regex Line;                       // the value in group 1
        bool (*Holds)(const std::string& value);
    };
    const TRule rules[] = {
        {"a servo gain is no small number", std::regex("A (?:Servo|Np|Idle) .*= *(.+)"),
         [](const std::string& value) {
             std::istringstream numbers(value);
             std::string number;
             while (numbers >> number)
                 if (Number(number) <= 3)
                     return false;
             return true;
         }},
        {"the air-knife heater is off or a heater temperature", std::regex("U .*AirKnifeHeat\\.= *(.+)"),
         [](const std::string& value) {
             return value == "Off" || (std::regex_match(value, std::regex("\\d+C")) && std::stoi(value) >= 30);
         }},
    };
    ForEachLineOfARule(rules, [](const TRule& rule, const std::string& model, const TSampleListing&,
                                 const std::string& line, const std::smatch& m) {
        EXPECT_TRUE(rule.Holds(TrimRight(m[1]))) << rule.What << ": " << model << ": " << line;
    });
}

TEST(SamplePrinterListing, WhatTheListingsShowOfTheStatusReportsQuantitiesIsWhatItHolds)
{
    // A line of a quantity that the status report holds too, as the monitors
    // show it: the head voltage and temperature monitor's voltage and set
    // temperature of each head, the OQ ink-system monitor's set sub-tank
    // temperature and set negative pressure.
    struct TQuantity {
        const char* What;
        std::regex Line;  // the head (from 1) in group 1 where the line is a head's; the value in the last group
        int Scale;        // the report's units in one of the line's
        int (*Reported)(const sysrpt_binary_data& report, size_t head);
    };
    const TQuantity quantities[] = {
        {"a head's voltage", std::regex("A Head Voltage (\\d+) += (\\d+)V"), 1,
         [](const sysrpt_binary_data& r, size_t head) { return int(r.head_unit_voltage[head]); }},
        {"a head's temperature", std::regex("A Head Temp (\\d+) += (\\d+)C"), 1,
         [](const sysrpt_binary_data& r, size_t head) { return int(r.head_unit_set_temperature[head]); }},
        {"the sub-tank heater", std::regex("A SubTank Heater += (\\d+)C"), 1,
         [](const sysrpt_binary_data& r, size_t) { return int(r.set_subtank_temperature[0]); }},
        {"the negative pressure", std::regex("S +NegPress += (-?\\d+\\.\\d)kpa *"), 10,
         [](const sysrpt_binary_data& r, size_t) { return int(r.set_negative_pressure[0]); }},
    };
    ForEachLineOfARule(quantities, [](const TQuantity& q, const std::string& model, const TSampleListing& listing,
                                      const std::string& line, const std::smatch& m) {
        const size_t head = m.size() > 2 ? std::stoul(m[1]) - 1 : 0;
        const int listed = static_cast<int>(std::lround(std::stod(m[m.size() - 1]) * q.Scale));
        EXPECT_EQ(q.Reported(*listing.Report, head), listed) << q.What << ": " << model << ": " << line;
    });
}

TEST(SamplePrinterListing, TheColourConfigurationIsSetAndIsTheStatusReportsInkSet)
{
    for (const auto& [model, listing] : Listings()) {
        SCOPED_TRACE(model);
        EXPECT_NE(listing.ColorConfig, "unset");
        EXPECT_NE(listing.ColorConfig, "unsupported");
        EXPECT_EQ(LookupColorConfigName(static_cast<uint32_t>(listing.Report->ink_set_code), model),
                  listing.ColorConfig);
    }
}

}  // namespace SamplePrinterListingTest
