// The setup-information page below its widgets: what every menu-setup and
// user-type builder is handed. It names the settings (language, current model,
// model map), parameter set 2 (which receive and open fill and every builder
// reads), the page's model name (the model the listed data's serial number
// names), the two lists the page's memos show, and the rotary flags.
//
// The page sits below the builders, which include it; the builders' table
// sits above them (SetupBuilderTable.h), and with it the constructor and the
// listing steps below that walk the table (ListUpMenuSetup, ListUpUserType,
// ListUpUserTypeTarget), in SetupBuilderTable.cpp.
//
// Writing a builder: take the arguments of TMenuSetupBuilder or
// TUserTypeBuilder (SetupBuilders.h), open a TSetupBuilderFrame
// (SetupBuilderFrame.h) for the record snapshot, firmware number and
// language, and add lines through it.
// Every frame of one listing reads the listing's one snapshot, looked up by
// ID, and its one firmware number, so a builder may open a frame per user
// type at no cost (and a refused record 400 shows its box once).
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "listup/RecordView.h"
#include "listup/setup/SetupLineSink.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TZUFIniFile;
class TZUFParamData;
struct TModelData;
struct TListUpTargets;

// The mode handed to a builder: how the listed data reached the page.
constexpr int SETUP_MODE_RECEIVED = 11;
constexpr int SETUP_MODE_OPENED = 12;

class TSetupInfoCore {
public:
    // rotaryUserTypeFlag: the main window's flag (1: the listed data has the
    // rotary unit, so its rotary user types are listed as well).
    TSetupInfoCore(TZUFIniFile& settings, TZUFParamData& paramSet2, uint8_t& rotaryUserTypeFlag);

    TZUFIniFile& Settings() { return settings_; }
    const TZUFIniFile& Settings() const { return settings_; }
    TZUFParamData& ParamSet2() { return paramSet2_; }
    const TZUFParamData& ParamSet2() const { return paramSet2_; }
    uint8_t& RotaryUserTypeFlag() { return rotaryUserTypeFlag_; }

    // The model that the listed data's serial number names ("-" when none).
    std::string ModelName = "-";
    TSetupLineSink SetupMemo;
    TSetupLineSink UserTypeMemo;
    // The page's own rotary flag, which the family-47 menu setup sets while it
    // lists (not the main window's RotaryUserTypeFlag).
    uint8_t RotaryFlag = 0;

    // The page's state, which the widgets show (SetupPageOps.h changes it).
    bool ReceivedMode = true;   // the lists came from the printer: no file-path row
    bool Listed = false;        // lists are shown: Save and the target list offered, titles in the model colour
    TListInfoTexts Info;
    std::string SerialNumber;   // of the listed data; Save names the file by it
    TSystemTime ListTime;       // of the last receive or save
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // The listing step of receive, open and the one-step export: the series
    // dispatch (ListUpSetupBySeries), true when it listed.
    std::function<bool(TSetupInfoCore& page, int seriesCode, int mode)> ListUp;
    // Fills the user-type target list for the listed model (the page's combo box).
    std::function<void(int seriesCode, const std::string& modelName, bool rotary)> FillTargets;
    // The thousands separator of the grouped counts in every list: the
    // system's number format, read once when the page is made.
    std::string CountSeparator;

    // How a listing takes its snapshot of parameter set 2.
    TRecordSnapshot Snapshot = TakeRecordSnapshot;
    // One listing: while the outermost one lives, every builder frame reads
    // the one snapshot it took when it opened. The series dispatch, the
    // menu-setup dispatch and the target list's change each open one.
    class TListing {
    public:
        explicit TListing(TSetupInfoCore& page);
        ~TListing();
        TListing(const TListing&) = delete;
        TListing& operator=(const TListing&) = delete;

    private:
        TSetupInfoCore& page_;
    };
    // The snapshot of the listing under way; outside a listing a new one.
    TRecordView ListingRecords() const;
    // The main firmware number (record 400, TRecordView::ReadFirmwareNumber)
    // for a frame over records. Within a listing it is read from the
    // listing's snapshot at the first call and kept until the listing ends,
    // so every frame of one listing shares one read of record 400 and a
    // record whose text the conversion refuses shows its box once; outside a
    // listing records are read at every call.
    int ListingFirmwareNumber(const TRecordView& records);

    // The model whose numbers a listing uses: the current model, or for a
    // generic current model the model map's entry of ModelName; nullptr when
    // that entry is missing. Never changes the map.
    const TModelData* ListedModel() const;

    // The menu setup of the listed model into SetupMemo through its family's
    // builder, then every user type into UserTypeMemo (and, with the main
    // window's rotary flag, every rotary user type). Always true.
    bool ListUpMenuSetup(int mode);
    // One user-type block: a rule, the header, the rule, the family builder's
    // body, an empty line. Generic model codes take the code of ModelName's
    // map entry; with none, the block goes to the default row.
    void ListUpUserType(int modelCode, int index, TSetupLineSink& memo, bool rotary);
    // The target list's change: empties UserTypeMemo and lists entry k of the
    // targets that filled the list (0: every user type).
    void ListUpUserTypeTarget(const TListUpTargets& targets, int k);

private:
    TZUFIniFile& settings_;
    TZUFParamData& paramSet2_;
    uint8_t& rotaryUserTypeFlag_;
    std::optional<TRecordView> listing_;
    std::optional<int> listingFirmwareNumber_;
    int listingDepth_ = 0;
};
