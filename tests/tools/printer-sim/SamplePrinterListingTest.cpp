// Every model's sample printer (printer-sim --sample) as the tool lists it:
// the adjustment, setup (menu setup and user types, rotary ones too) and
// log-analysis pages that each model of the model table offers, listed from
// the sample's parameter image by the page cores, show what a working printer
// of the model shows: every reading finds its record at its size, no line
// reads "unknown" where the builder names the values or has an empty value,
// and what the builders name by the model (its heads, ink slots and ink) is
// the model's; what the listings and the information panel show of a quantity
// the status report holds too is what the report holds; and what a log card
// shows of a quantity another page shows too (the firmware versions, the
// colour configuration, the heads' ranks, the ink, the main board) is what
// that page shows, the printer's present, as every information panel names
// the model's ink. Every date the sample holds lies on one history that ends
// on the printer's own date, whose days the printer usage card tells as the
// other pages do; the colour count the panels name is that of the colours the
// monitors show, and the monitors agree on every slot with each other and
// with the panels' ink, but on the models the README names.
#include "SamplePrinterFixture.h"

#include "SamplePrinter.h"

#include "common/ByteConv.h"
#include "lang/FormatText.h"
#include "listup/InkTables.h"
#include "listup/ListPageOps.h"
#include "listup/ListUpTable.h"
#include "listup/adjust/AdjustDispatch.h"
#include "listup/errorlog/ErrorLogListUp.h"
#include "listup/setup/SetupBuilderTable.h"
#include "models/MachineTypeRecord.h"
#include "monitor/ChipSlotView.h"
#include "monitor/InkSysMonitorRules.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/SensorMonitorRules.h"
#include "monitor/SlotColumnLayout.h"
#include "monitor/SysRptDecoder.h"
#include "monitor/SysRptWords.h"
#include "param/ZufRippleData.h"
#include "report/PicsvData.h"
#include "services/FirmwareVersions.h"
#include "services/SerialChecks.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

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
    // The information panel's ink type on the parameter pages, and both texts
    // on the pages that name the printer by the model of its module ID (Error
    // History, Monitoring, Panel information).
    std::string InkType;
    TListDataTexts ModuleIdPanel;
    // The main board: its module ID (OrvikModuleId) and the MAC address of
    // its board-dependent data, as the printer-information report shows them.
    std::string ModuleId, Mac;
    // The serial number of its parameter set, by which the monitors lay out
    // the ink set, with its machine type (record 54) and ink kind (record
    // 30526), as the link reads them.
    std::string Serial;
    uint32_t MachineType = 0;
    int InkKind = 0;
    // The sample's files by name.
    std::map<std::string, std::vector<uint8_t>> Files;
};

// The sample of the model made on the day, listed as the pages list a
// receive: the adjustment and setup listings by series (the rotary user types
// when the sample holds the rotary record), then the log cards of the model.
TSampleListing ListSample(const std::string& model, const TCivilDate& day = kFixedSampleDay)
{
    TSampleListing listing;
    TMemorySettingsStore store;
    TZUFIniFile settings(store);
    const TModelData* data = settings.FindModel(model);
    std::vector<TSampleFile> files;
    SamplePrinterFiles(model, day, files);
    for (TSampleFile& file : files)
        listing.Files[file.Name] = std::move(file.Bytes);
    const auto file = [&listing](const char* name) {
        const auto found = listing.Files.find(name);
        return found != listing.Files.end() ? found->second : std::vector<uint8_t>{};
    };
    TZUFParamData set;
    set.Image = file("param.prm");
    if (set.Image.empty() || !data) {
        ADD_FAILURE() << model << ": no sample";
        return listing;
    }
    listing.Model = *data;
    auto report = std::make_shared<sysrpt_binary_data>();
    if (DecodeSysRpt(*report, file("Sys.rpt")) != 0)
        ADD_FAILURE() << model << ": the sample's Sys.rpt does not decode";
    listing.Report = report;
    settings.CurrentModelName = model;
    settings.CurrentModel = *data;
    set.ImageSize = static_cast<uint32_t>(set.Image.size());
    if (!set.Parse({model, data->OsMagic, data->InitMark, data->SystemName})) {
        ADD_FAILURE() << model << ": the sample's param.prm does not parse";
        return listing;
    }
    const TListDataTexts panel = ListDataTexts(set, model);
    for (const TParamRecord& record : set.Records)
        if (record.ID == std::atoi(data->SerialRecordId.c_str()))
            listing.Serial.assign(record.Data.begin(), std::find(record.Data.begin(), record.Data.end(), 0));
    listing.ColorConfig = panel.ColorType;
    listing.InkType = panel.InkType;
    const TRecordView held(set.Records);
    listing.MachineType = static_cast<uint32_t>(held.DecodeNumber(kMachineTypeRecordId, 4).value_or(0));
    listing.InkKind = held.DecodeNumber(kInkKindRecordId, 1).value_or(0);
    const std::vector<uint8_t> moduleId = file("OrvikModuleId");
    const std::vector<uint8_t> board = file("BoardDependent");
    if (moduleId.size() != 4 || board.size() != 16) {
        ADD_FAILURE() << model << ": no module ID or board-dependent data";
        return listing;
    }
    listing.ModuleId = FormatText("0x%08X", {ReadBe32(moduleId.data())});
    for (size_t at = 4; at < 10; ++at)
        listing.Mac += FormatText(at == 4 ? "%02X" : ":%02X", {static_cast<unsigned>(board[at])});
    listing.ModuleIdPanel = ListDataTexts(set, TMachineTypeRecord().GetNameByModuleId(ReadBe32(moduleId.data()), 1));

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

// The rows of a card of the listing, none where the model does not offer it.
std::vector<std::vector<std::string>> CardRows(const TSampleListing& listing, int card)
{
    const auto found = listing.Cards.find(card);
    return found != listing.Cards.end() ? found->second : std::vector<std::vector<std::string>>{};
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
    for (const auto& [model, listing] : Listings()) {
        SCOPED_TRACE(model);
        const int heads = std::stoi(listing.Model.HeadCount);
        const int inkSlots = std::stoi(listing.Model.InkSlotCount);
        const auto rows = [&listing](int card) { return CardRows(listing, card); };
        // Head replacements: a head of the model (a one-head model's head 1
        // replaced twice) and the model's ink; their colour configuration, as
        // the ink switches', is the information panel's (below).
        for (const std::vector<std::string>& cells : rows(HDR)) {
            ASSERT_GE(cells.size(), 7u);
            const int head = std::stoi(cells[4].substr(1));
            EXPECT_TRUE(head >= 1 && head <= heads) << cells[4];
            EXPECT_NE(cells[6], "unknown");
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

// The number in a colour configuration's name ("8C", "4C(PWQ)", "W5C"), 0 for none.
int ColourCount(const std::string& name)
{
    const size_t digit = name.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::stoi(name.substr(digit));
}

// The log cards tell the printer's own history: where a card and another page
// show the same quantity, they show one value. The ink switches and the head
// replacements name the colour count of the information panel's colour
// configuration: an ink switch's colour text 325 to 329 (4 to 8 colours) or
// 330 and 331 (7 and 8 colours OGB), a head replacement's count and the unit
// "C" (text 374), on the kinds that count colours.
TEST(SamplePrinterListing, TheLogCardsColourCountIsTheInformationPanelsColourConfiguration)
{
    const std::map<int, int> switchColours = {{325, 4}, {326, 5}, {327, 6}, {328, 7}, {329, 8}, {330, 7}, {331, 8}};
    const std::regex switchColour("\\*?#(\\d+)");
    int checked = 0;
    for (const auto& [model, listing] : Listings()) {
        const int colours = ColourCount(listing.ColorConfig);
        for (const std::vector<std::string>& cells : CardRows(listing, ICV)) {
            ASSERT_GE(cells.size(), 5u);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(cells[4], m, switchColour)) << model << ": " << cells[4];
            const auto count = switchColours.find(std::stoi(m[1]));
            ASSERT_NE(count, switchColours.end()) << model << ": " << cells[4];
            EXPECT_EQ(count->second, colours) << model << ": ink switch " << cells[0] << " against " << listing.ColorConfig;
            ++checked;
        }
        if (kHeadLogKindsWithoutColours.count(listing.Model.HistoryKind))
            continue;
        for (const std::vector<std::string>& cells : CardRows(listing, HDR)) {
            ASSERT_GE(cells.size(), 6u);
            EXPECT_EQ(cells[5], std::to_string(colours) + Id(374))
                << model << ": head replacement " << cells[0] << " against " << listing.ColorConfig;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// Each head's last replacement put in the head whose rank the Adjustments
// list shows as its head rank ("Head Rank1", "Head1 Rank", "Head Rank" of a
// one-head model).
TEST(SamplePrinterListing, EachHeadsLastReplacementCarriesTheRankTheAdjustmentsListShows)
{
    const std::regex rankLine("A Head(\\d*) Rank(\\d*) += (\\S+).*");
    int checked = 0;
    for (const auto& [model, listing] : Listings()) {
        std::map<int, std::string> ranks;
        for (const std::string& line : listing.Lines) {
            std::smatch m;
            if (std::regex_match(line, m, rankLine))
                ranks[m[1].length() ? std::stoi(m[1]) : m[2].length() ? std::stoi(m[2]) : 1] = m[3];
        }
        // The last replacement of each head: its date and rank.
        std::map<int, std::pair<std::string, std::string>> last;
        for (const std::vector<std::string>& cells : CardRows(listing, HDR)) {
            ASSERT_GE(cells.size(), 9u);
            auto& [date, rank] = last[std::stoi(cells[4].substr(1))];
            if (cells[3] >= date)
                std::tie(date, rank) = std::tie(cells[3], cells[8]);
        }
        for (const auto& [head, replaced] : last)
            if (ranks.count(head)) {
                EXPECT_EQ(replaced.second, ranks[head]) << model << ": head " << head << " replaced " << replaced.first;
                ++checked;
            }
    }
    EXPECT_GT(checked, 0);
}

// Every information panel names the model's ink: the pages that name the
// printer by the model of its module ID read the colour and the ink as the
// parameter pages do, and the head replacements' ink is the panel's.
TEST(SamplePrinterListing, EveryInformationPanelAndTheHeadReplacementsNameTheModelsInk)
{
    for (const auto& [model, listing] : Listings()) {
        SCOPED_TRACE(model);
        EXPECT_EQ(listing.ModuleIdPanel.ColorType, listing.ColorConfig);
        EXPECT_EQ(listing.ModuleIdPanel.InkType, listing.InkType);
        EXPECT_NE(listing.InkType, "unknown");
        if (listing.InkType == "unsupported")
            continue;
        for (const std::vector<std::string>& cells : CardRows(listing, HDR)) {
            ASSERT_GE(cells.size(), 7u);
            EXPECT_EQ(cells[6], listing.InkType) << "head replacement " << cells[0];
        }
    }
}

// The newest main board replacement put in the board the printer holds: the
// substitute board's MAC address and module ID and the installed firmware's
// module ID are the printer's, and the failed board was a board of the same
// model (a column the model's layout hides is empty).
TEST(SamplePrinterListing, TheNewestBoardReplacementPutInThePrintersBoard)
{
    int checked = 0;
    for (const auto& [model, listing] : Listings()) {
        const std::vector<std::vector<std::string>> rows = CardRows(listing, MBR);
        const auto newest = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return std::stoi(a.at(0)) < std::stoi(b.at(0));
        });
        if (newest == rows.end())
            continue;
        // From the replacement's number: the failed board's MAC address, module
        // ID and version, the substitute board's, the installed module ID and version.
        const std::vector<std::string>& cells = *newest;
        ASSERT_GE(cells.size(), 11u);
        for (size_t column : {4u, 7u, 9u})
            if (!cells[column].empty()) {
                EXPECT_EQ(cells[column], listing.ModuleId) << model << ": column " << column;
                ++checked;
            }
        if (!cells[6].empty()) {
            EXPECT_EQ(cells[6], listing.Mac) << model;
        }
    }
    EXPECT_GT(checked, 0);
}

// A smart chip's date as the chip monitor and the ink expiration card read
// its packed word (year, month and day in bits 31-20, 19-16 and 15-11).
std::string ChipDate(uint32_t word)
{
    return FormatText("%04d/%02d/%02d", {static_cast<int>(word >> 20), static_cast<int>((word >> 16) & 0xF),
                                         static_cast<int>((word >> 11) & 0x1F)});
}

// The ink found past its use-by date is the ink of its slot as the smart-chip
// monitor shows the slot's chip (colour, kind, capacity); a chip the status
// report holds has the dates the monitor shows, and every chip it names is
// one of the used-chip log's.
TEST(SamplePrinterListing, TheExpiredInkIsTheInkOfItsSlotAsTheSmartChipMonitorShowsIt)
{
    int checked = 0;
    for (const auto& [model, listing] : Listings()) {
        SCOPED_TRACE(model);
        std::set<std::string> used;
        for (const std::vector<std::string>& cells : CardRows(listing, UCS))
            used.insert(cells.at(1));
        for (const std::vector<std::string>& cells : CardRows(listing, IED)) {
            ASSERT_GE(cells.size(), 12u);
            const size_t slot = std::stoul(cells[2]);
            ASSERT_TRUE(slot >= 1 && slot < listing.Report->chip_info.size()) << cells[2];
            const chip_info_record& chip = listing.Report->chip_info[slot];
            ink_color_data colour{};
            GetInkColor(static_cast<uint8_t>(chip.ink_color_code & 0xFF), colour);
            std::string kind;
            GetInkKindName(chip.ink_kind_code, kind);
            EXPECT_EQ(cells[5], colour.name) << "slot " << slot;
            EXPECT_EQ(cells[6], kind) << "slot " << slot;
            EXPECT_EQ(cells[7], std::to_string(chip.ink_capacity / 1000000) + "ml") << "slot " << slot;
            if (cells[9] == std::to_string(chip.chip_serial_number)) {
                const chip_date_record& dates = listing.Report->chip_dates[slot - 1];
                EXPECT_EQ(cells[10], ChipDate(static_cast<uint32_t>(dates.words[7]))) << "chip " << cells[9];
                EXPECT_EQ(cells[11], ChipDate(static_cast<uint32_t>(dates.words[1]))) << "chip " << cells[9];
            }
            if (listing.Cards.count(UCS)) {
                EXPECT_TRUE(used.count(cells[9])) << "chip " << cells[9];
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The ink switches change the ink the smart chips hold: the ink switches' ink
// type and the ink-kind log's last kind are the chips' kind, as the smart-chip
// monitor names it (the models that log ink products name ZORE ink by its
// product, KX-ZORE7).
TEST(SamplePrinterListing, TheInkSwitchesEndInTheInkOfTheSmartChips)
{
    int checked = 0;
    for (const auto& [model, listing] : Listings()) {
        SCOPED_TRACE(model);
        std::set<std::string> kinds;
        for (const chip_info_record& chip : listing.Report->chip_info)
            if (chip.chip_read_flag == 1) {
                std::string kind;
                GetInkKindName(chip.ink_kind_code, kind);
                kinds.insert(kind);
            }
        ASSERT_EQ(kinds.size(), 1u);
        const std::string& kind = *kinds.begin();
        for (const std::vector<std::string>& cells : CardRows(listing, ICV)) {
            EXPECT_EQ(cells.at(2), kind) << "ink switch " << cells[0];
            ++checked;
        }
        const std::vector<std::vector<std::string>> switches = CardRows(listing, IKC);
        const auto last = std::max_element(switches.begin(), switches.end(),
                                           [](const auto& a, const auto& b) { return a.at(1) < b.at(1); });
        if (last != switches.end()) {
            const std::string& after = last->at(3);
            EXPECT_TRUE(after == kind || (kind == "ZORE" && after == "KX-ZORE7")) << after << " against " << kind;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The days the samples below are made on: the other tests' day, the first and
// the last a sample can be made on, and one whose history crosses leap days
// and the ends of years and of February.
const TCivilDate kSampleDays[] = {kFixedSampleDay, kFirstSampleDay, {2028, 3, 1}, kLastSampleDay};

// The days a text shows, as the pages and the printer's texts write them
// ("2025/02/11 09:42", "2025/2/11").
std::vector<TCivilDate> DaysIn(const std::string& text)
{
    static const std::regex date("(\\d{4})/(\\d{1,2})/(\\d{1,2})");
    std::vector<TCivilDate> days;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), date); m != std::sregex_iterator(); ++m) {
        const std::optional<TCivilDate> day =
            TCivilDate::Make(std::stoi((*m)[1]), std::stoi((*m)[2]), std::stoi((*m)[3]));
        EXPECT_TRUE(day.has_value()) << "no calendar day: " << m->str();
        if (day)
            days.push_back(*day);
    }
    return days;
}

// A packed log date (error history, speed ripple) as a day; none for one the calendar has not.
std::optional<TCivilDate> PackedDay(uint32_t packed)
{
    TLogDateTime t;
    UnpackLogDateTime(t, packed);
    return TCivilDate::Make(2000 + t.year, t.month, t.day);
}

// Every date of the sample of each model, made on each of kSampleDays, lies
// on or before the printer's date, and on or after the first entry of its
// logs, the day the history begins: the dates of every log card (the printer
// usage card's last day the printer's date), the errors of the error history,
// the smart chips' dates of manufacture and writing in the status report, the
// speed ripple's measurement and the maintenance bundle's texts.
TEST(SampleTimeline, EveryDateLiesOnTheHistoryThatEndsOnThePrintersDate)
{
    int historyChecked = 0;
    for (const TCivilDate& day : kSampleDays) {
        for (const std::string& model : SampleModelNames()) {
            SCOPED_TRACE(model + " made on " + SampleDayText(day));
            const TSampleListing listing = ListSample(model, day);
            std::vector<std::pair<std::string, TCivilDate>> logged;
            for (const auto& [card, rows] : listing.Cards)
                for (const std::vector<std::string>& cells : rows)
                    for (const std::string& cell : cells)
                        for (const TCivilDate& d : DaysIn(cell))
                            logged.emplace_back("card " + std::to_string(card) + " row " + cells.at(0), d);
            std::optional<TCivilDate> first;
            for (const auto& [where, d] : logged)
                if (!first || d.DayNumber() < first->DayNumber())
                    first = d;
            const auto onHistory = [&](const TCivilDate& d, const std::string& what) {
                EXPECT_LE(d.DayNumber(), day.DayNumber()) << what << " on " << SampleDayText(d);
                if (first) {
                    EXPECT_GE(d.DayNumber(), first->DayNumber())
                        << what << " on " << SampleDayText(d) << ", before the logs begin on " << SampleDayText(*first);
                }
            };
            for (const auto& [where, d] : logged)
                onHistory(d, where);
            if (listing.Cards.count(PUS)) {
                const std::vector<std::vector<std::string>> usage = CardRows(listing, PUS);
                ASSERT_FALSE(usage.empty());
                EXPECT_EQ(DaysIn(usage.back().at(1)), std::vector<TCivilDate>{day}) << usage.back().at(1);
            }
            historyChecked += first.has_value();

            TListUpTable errors(ErrorLogColumns());
            ASSERT_EQ(ListUpErrorLog(listing.Files.at("errlog.hst"), 2, model, false, errors),
                      TErrorLogEnd::Complete);
            ASSERT_GT(errors.RowCount(), 0u);
            for (size_t r = 0; r < errors.RowCount(); ++r) {
                const std::vector<TCivilDate> days = DaysIn(errors.Cell(r, 1));
                ASSERT_EQ(days.size(), 1u) << errors.Cell(r, 1);
                onHistory(days[0], "error " + errors.Cell(r, 5));
            }

            for (size_t slot = 1; slot < listing.Report->chip_info.size(); ++slot) {
                if (listing.Report->chip_info[slot].chip_read_flag != 1)
                    continue;
                const chip_date_record& dates = listing.Report->chip_dates[slot - 1];
                const TChipDate made = UnpackChipDate(dates.words[7]);
                const TChipWriteDate written = UnpackChipWriteDate(listing.Report->vrb_psc_date[slot - 1]);
                for (const auto& [what, d] : {std::pair{"made", TCivilDate::Make(made.year, made.month, made.day)},
                                              {"written", TCivilDate::Make(written.year, written.month, written.day)}}) {
                    ASSERT_TRUE(d.has_value()) << "the chip of slot " << slot << ": no day it was " << what;
                    onHistory(*d, std::string("the chip of slot ") + std::to_string(slot) + " " + what);
                }
            }

            if (listing.Files.count("speed.rpl")) {
                TZUFRippleData ripple;
                ripple.RawBlock = listing.Files.at("speed.rpl");
                ASSERT_TRUE(ripple.Parse());
                for (const uint32_t packed :
                     {ripple.BlockData.MEASUREMENT_START_TIME, ripple.BlockData.MEASUREMENT_END_TIME}) {
                    const std::optional<TCivilDate> d = PackedDay(packed);
                    ASSERT_TRUE(d.has_value()) << std::hex << packed;
                    onHistory(*d, "the speed ripple's measurement");
                }
            }

            for (const char* text : {"maintlog.txt", "gethistory"})
                if (listing.Files.count(text)) {
                    const std::vector<uint8_t>& bytes = listing.Files.at(text);
                    for (const TCivilDate& d : DaysIn(std::string(bytes.begin(), bytes.end())))
                        onHistory(d, text);
                }
        }
    }
    EXPECT_GT(historyChecked, 0);
}

// The number a count cell begins with ("4" of "4 prints"); -1 for an empty cell.
int CountIn(const std::string& cell)
{
    return cell.empty() ? -1 : std::atoi(cell.c_str());
}

// The printer usage card's ring tells the days of the other pages, and its
// own columns agree day by day, on each model's sample made on the other
// tests' day, on one whose ring crosses a leap day and on the last day:
// - no day that another page logs something on (an error of Error History,
//   an entry of any other log card; the chips' dates of the ink expiration
//   card are not the printer's) is a "Power off" day;
// - the print history holds the last jobs, one print each (the print counter
//   goes up by one from job to job), each on a "Power on (printing)" day: from
//   the first job's day on, each day's prints are that day's jobs;
// - a day has prints when it is a "Power on (printing)" day (and none when it
//   is "Sleep" or "Power off"), and a "Power off" day no maintenance run,
//   cleaning or head temperature rise;
// - every day shows the same whatever day the sample is made on: the ring
//   is the one of the day so many days before the printer's date.
TEST(SampleTimeline, EachDayOfTheUsageRingAgreesWithTheOtherPagesAndItsOwnColumns)
{
    const TMessageIds ids;
    const std::string off = Id(336), sleep = Id(338), printing = Id(339), rise = Id(340);
    const TCivilDate days[] = {kFixedSampleDay, {2028, 3, 1}, kLastSampleDay};
    std::map<std::string, std::map<int64_t, std::vector<std::string>>> firstRings;
    int checked = 0, jobsChecked = 0;
    for (const TCivilDate& day : days) {
        for (const std::string& model : SampleModelNames()) {
            SCOPED_TRACE(model + " made on " + SampleDayText(day));
            const TSampleListing listing = ListSample(model, day);
            const auto before = [&day](const std::string& text) {
                const std::vector<TCivilDate> d = DaysIn(text);
                EXPECT_EQ(d.size(), 1u) << text;
                return d.empty() ? int64_t{-1} : day.DayNumber() - d[0].DayNumber();
            };
            // The ring by days before the printer's date: the cells from the power status on.
            std::map<int64_t, std::vector<std::string>> ring;
            for (const std::vector<std::string>& cells : CardRows(listing, PUS)) {
                ASSERT_GE(cells.size(), 10u);
                const int64_t d = before(cells[1]);
                if (cells[0].empty()) {
                    // A further maintenance run of a day.
                    EXPECT_TRUE(ring.count(d) && ring[d][0] != off) << "a run on " << cells[1];
                    continue;
                }
                ring[d] = {cells.begin() + 2, cells.end()};
            }
            if (ring.empty())
                continue;
            ++checked;
            const auto status = [&ring](int64_t d) { return ring.count(d) ? ring[d][0] : std::string(); };

            for (const auto& [d, cells] : ring) {
                const int prints = CountIn(cells[3]), agitated = CountIn(cells[4]), cleanings = CountIn(cells[5]);
                if (prints >= 0) {
                    EXPECT_EQ(prints > 0, cells[0] == printing) << d << " days before: " << cells[0] << ", " << cells[3];
                }
                if (cells[0] == sleep || cells[0] == off) {
                    EXPECT_LE(agitated, 0) << d << " days before: " << cells[0] << ", " << cells[4];
                }
                if (cells[0] == off) {
                    EXPECT_EQ(cells[1] + cells[2], "") << d << " days before: a maintenance run on a day off";
                    EXPECT_LE(cleanings, 0) << d << " days before: cleanings on a day off";
                    EXPECT_TRUE(cells[6] != rise && cells[7] != rise) << d << " days before: a head temperature rise";
                }
            }

            // What the other pages log falls on days the printer was on.
            std::vector<std::pair<std::string, int64_t>> logged;
            for (const auto& [card, rows] : listing.Cards)
                if (card != PUS)
                    for (const std::vector<std::string>& cells : rows)
                        for (size_t c = 0; c < cells.size() && !(card == IED && c >= 10); ++c)
                            for (const TCivilDate& d : DaysIn(cells[c]))
                                logged.emplace_back("card " + std::to_string(card) + " row " + cells[0],
                                                    day.DayNumber() - d.DayNumber());
            TListUpTable errors(ErrorLogColumns());
            ASSERT_EQ(ListUpErrorLog(listing.Files.at("errlog.hst"), 2, model, false, errors), TErrorLogEnd::Complete);
            for (size_t r = 0; r < errors.RowCount(); ++r)
                logged.emplace_back("error " + errors.Cell(r, 5), before(errors.Cell(r, 1)));
            for (const auto& [what, d] : logged)
                EXPECT_NE(status(d), off) << what << ", " << d << " days before the printer's date";

            // The print jobs: the last ones, a print each, on printing days whose prints they are.
            std::map<int64_t, int> jobs;
            std::vector<long> counts;
            for (const std::vector<std::string>& cells : CardRows(listing, PRT)) {
                ASSERT_GE(cells.size(), 4u);
                counts.push_back(std::atol(cells[1].c_str()));
                ++jobs[before(cells[3])];
            }
            std::sort(counts.begin(), counts.end());
            for (size_t k = 1; k < counts.size(); ++k)
                EXPECT_EQ(counts[k], counts[k - 1] + 1) << "the jobs' print counts";
            if (!jobs.empty()) {
                for (int64_t d = jobs.rbegin()->first; d >= 0; --d) {
                    const int shown = ring.count(d) ? CountIn(ring[d][3]) : -1;
                    const int made = jobs.count(d) ? jobs[d] : 0;
                    if (made > 0) {
                        EXPECT_EQ(status(d), printing) << d << " days before: " << made << " jobs";
                    }
                    if (shown >= 0) {
                        EXPECT_EQ(shown, made) << d << " days before: the prints against the jobs";
                        ++jobsChecked;
                    }
                }
            }

            // The same ring whatever the day.
            const auto first = firstRings.emplace(model, ring);
            if (!first.second) {
                EXPECT_EQ(ring, first.first->second);
            }
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(jobsChecked, 0);
}

// Every smart chip in the printer (the status report's chips, which the
// smart-chip monitor shows) is inside its use-by date on the printer's date,
// and was made before it.
TEST(SampleTimeline, EveryChipInThePrinterIsInsideItsUseByDate)
{
    for (const TCivilDate& day : kSampleDays)
        for (const std::string& model : {std::string("KX-4712"), std::string("IWL-7565DG"), std::string("LX-8319")}) {
            SCOPED_TRACE(model + " made on " + SampleDayText(day));
            sysrpt_binary_data report;
            ASSERT_EQ(DecodeSysRpt(report, SamplePrinterFile(model, day, "Sys.rpt")), 0);
            int chips = 0;
            for (size_t slot = 1; slot < report.chip_info.size(); ++slot) {
                if (report.chip_info[slot].chip_read_flag != 1)
                    continue;
                const TChipDate useBy = UnpackChipDate(report.chip_dates[slot - 1].words[1]);
                const std::optional<TCivilDate> d = TCivilDate::Make(useBy.year, useBy.month, useBy.day);
                ASSERT_TRUE(d.has_value()) << "slot " << slot;
                EXPECT_GT(d->DayNumber(), day.DayNumber()) << "slot " << slot << " used by " << SampleDayText(*d);
                ++chips;
            }
            EXPECT_GT(chips, 0);
        }
}

// The models that a paragraph of the README names, the one of its lists that
// begins so.
std::set<std::string> ModelsTheReadmeNames(const std::string& begins)
{
    std::ifstream in(std::filesystem::path(WYK_SOURCE_DIR) / "README.md");
    std::string paragraph, line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind(begins, 0) == 0)
            inside = true;
        else if (inside && line.rfind("  ", 0) != 0)
            break;
        if (inside)
            paragraph += line + "\n";
    }
    EXPECT_FALSE(paragraph.empty()) << "the README has no paragraph that begins " << begins;
    std::set<std::string> named;
    const std::vector<std::string> models = SampleModelNames();
    static const std::regex word("[A-Z]+-[0-9A-Z_-]+");
    for (auto m = std::sregex_iterator(paragraph.begin(), paragraph.end(), word); m != std::sregex_iterator(); ++m)
        if (std::find(models.begin(), models.end(), m->str()) != models.end())
            named.insert(m->str());
    return named;
}

// The models that the README names as reading a colour count that their
// monitors do not show: those in its paragraph on the information panels'
// colour configuration.
std::set<std::string> ModelsTheReadmeNamesForTheirColourCount()
{
    return ModelsTheReadmeNames("- The information panels' colour configuration");
}

// The colour count that the information panels name ("4C", "8C") is the count
// of the colours that the monitors show in the model's ink slots (the colours
// of its slot columns in the layout of the status report's ink set), on every
// model but those the README names, on which it is not.
TEST(SampleTimeline, TheColourCountIsThatOfTheColoursTheMonitorsShowButWhereTheReadmeSaysWhy)
{
    const std::set<std::string> named = ModelsTheReadmeNamesForTheirColourCount();
    EXPECT_FALSE(named.empty());
    for (const auto& [model, listing] : Listings()) {
        const TSlotLayout columns = ModelSlotCodes(&listing.Model);
        TSlotLayout shown = columns;
        ApplyPrinterInkLayout(shown, listing.Model.ModelNumber, listing.Report->ink_set_code, 0, listing.Serial);
        std::set<std::string> colours;
        for (size_t i = 0; i < shown.size(); ++i)
            if (columns[i] != 0 && shown[i] != 0)
                colours.insert(HeadColorTable(shown[i]).name);
        const bool agrees = ColourCount(listing.ColorConfig) == static_cast<int>(colours.size());
        EXPECT_EQ(agrees, !named.count(model))
            << model << " reads " << listing.ColorConfig << " on " << colours.size() << " colours"
            << (agrees ? ", and the README names it" : ", and the README does not name it");
    }
}

// The models that the README names as showing one ink on the information
// panels and another on the smart chips: those in its paragraph on the
// panels' ink.
std::set<std::string> ModelsTheReadmeNamesForTheirInk()
{
    return ModelsTheReadmeNames("- The information panels' ink");
}

// Whether an ink of the panels ("KX-PAK7") is the ink kind of the smart
// chips ("PAK7"): its name, or its name after "KX-"; ZORE's products ZORE7
// and KX-ZORE7.
bool InkIsChipKind(const std::string& ink, const std::string& kind)
{
    return ink == kind || ink == "KX-" + kind || (kind == "ZORE" && (ink == "ZORE7" || ink == "KX-ZORE7"));
}

// The monitors and the panels agree on every slot of each model's sample:
// of the slot columns that the ink-system, sensor and smart-chip monitors
// show (the model's slot layout, as the printer's machine type leaves it),
// each the status report's ink set gives a colour holds a cartridge (the
// ink-system and sensor monitors' cartridge lamps green) with a read chip
// (the sensor monitor's S/C lamp green, "OK" on the smart-chip monitor) of
// the column's colour and of the ink the information panels name (but on the
// models the README names); each it leaves empty holds neither: cartridge
// lamps red, no chip, its sub-tank empty and its near-end lamp not green.
TEST(SamplePrinterListing, TheMonitorsAndThePanelsAgreeOnEverySlotsCartridgeChipColourAndInk)
{
    const std::set<std::string> named = ModelsTheReadmeNamesForTheirInk();
    EXPECT_FALSE(named.empty());
    const TShortDateFormat shortDate = [](int year, int month, int day) {
        return FormatText("%04d/%02d/%02d", {year, month, day});
    };
    int emptySlots = 0;
    for (const auto& [model, listing] : Listings()) {
        SCOPED_TRACE(model);
        const int number = listing.Model.ModelNumber;
        const TSlotLayout shown = ShownSlotCodes(&listing.Model, listing.MachineType);
        TSlotLayout codes = shown;
        ApplyPrinterInkLayout(codes, number, listing.Report->ink_set_code, listing.InkKind, listing.Serial);
        const TInkSysView inkSystem = InkSysViewOf(*listing.Report, number);
        const TSensorView sensors = SensorViewOf(*listing.Report, codes);
        std::set<std::string> kinds;
        for (size_t i = 0; i < kSlotColumns; ++i) {
            if (shown[i] == 0)
                continue;
            SCOPED_TRACE("slot " + std::to_string(i + 1));
            const std::string colour = HeadColorTable(codes[i]).name;
            const TInkUnitView& unit = inkSystem.Units[i];
            const TSensorSlotView& sensor = sensors.Slots[i];
            const TChipSlotView chip = ChipSlotViewOf(*listing.Report, i, number, false, shortDate);
            EXPECT_EQ(sensor.ChipName, colour);
            if (codes[i] != 0) {
                EXPECT_EQ(unit.Cartridge, kInkLampGreen);
                EXPECT_EQ(sensor.Ctrg, kInkLampGreen);
                EXPECT_EQ(sensor.Read, kInkLampGreen);
                EXPECT_EQ(chip[ChipResult].Text, "OK");
                EXPECT_EQ(chip[ChipColor].Text, colour);
                kinds.insert(chip[ChipKind].Text);
            } else {
                ++emptySlots;
                EXPECT_EQ(unit.Cartridge, kInkLampRed);
                EXPECT_EQ(sensor.Ctrg, kInkLampRed);
                EXPECT_NE(sensor.Read, kInkLampGreen);
                EXPECT_EQ(chip[ChipResult].Text, "-");
                EXPECT_EQ(unit.SubL, kInkLampWhite);
                EXPECT_EQ(unit.SubH, kInkLampWhite);
                EXPECT_NE(unit.NearEnd, kInkLampGreen);
                EXPECT_NE(sensor.Near, kInkLampGreen);
            }
        }
        ASSERT_EQ(kinds.size(), 1u) << "the chips' ink";
        if (listing.InkType == "unsupported")
            continue;
        const bool one = InkIsChipKind(listing.InkType, *kinds.begin());
        EXPECT_EQ(one, !named.count(model)) << "the panels read " << listing.InkType << ", the chips "
                                            << *kinds.begin()
                                            << (one ? ", and the README names the model" : ", and the README does not name the model");
    }
    EXPECT_GT(emptySlots, 0);
}

// The sample served as the tool reads it: the versions the information panels
// show are those of the firmware update log's last entry, its main firmware and
// the second firmware in the column that shows it (H-Cnt or the RX210 board's).
class SamplePrinterListingServed : public SamplePrinterFixture {};

TEST_F(SamplePrinterListingServed, TheLastFirmwareUpdateNamesTheVersionsThePanelsShow)
{
    int checked = 0;
    for (const auto& [model, listing] : Listings()) {
        const std::vector<std::vector<std::string>> rows = CardRows(listing, FVU);
        if (rows.empty())
            continue;
        SCOPED_TRACE(model);
        ASSERT_NO_FATAL_FAILURE(Make(model));
        std::string main, sub;
        ASSERT_EQ(GetFirmwareVersions(ctx, main, sub, false), 0);
        const auto last = std::max_element(rows.begin(), rows.end(),
                                           [](const auto& a, const auto& b) { return a.at(1) < b.at(1); });
        ASSERT_GE(last->size(), 5u);
        EXPECT_EQ((*last)[2], main);
        for (size_t column : {3u, 4u})
            if (!(*last)[column].empty()) {
                EXPECT_EQ((*last)[column], sub) << "column " << column;
            }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace SamplePrinterListingTest
