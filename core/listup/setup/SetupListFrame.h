// What every menu-setup and user-type builder is handed: the settings
// (language, current model, model map), parameter set 2 (which receive and
// open fill and every builder reads), the model that the listed data's serial
// number names, the two lists the page's memos show, the rotary flags, the
// count separator, and the listing that every builder frame of one listing
// shares. The page core (SetupInfoCore.h) is this frame with the page's own
// state; it fills the two listing steps that walk the builders' table above
// the builders (ListUpMenuSetup, ListUpUserType), so that the series
// dispatch and the series-20 builder reach them through the frame.
//
// Writing a builder: take the arguments of TMenuSetupBuilder or
// TUserTypeBuilder (SetupBuilders.h), open a TSetupBuilderFrame
// (SetupBuilderFrame.h) for the record snapshot, firmware number and
// language, and add lines through it.
// Every frame of one listing reads the listing's one snapshot, looked up by
// ID, and its one firmware number, so a builder may open a frame per user
// type at no cost (and a refused record 400 shows its box once).
#pragma once

#include "listup/RecordView.h"
#include "listup/setup/SetupLineSink.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TZUFIniFile;
class TZUFParamData;
struct TModelData;
struct TUserTypeLine;

// The mode handed to a builder: how the listed data reached the page.
constexpr int SETUP_MODE_RECEIVED = 11;
constexpr int SETUP_MODE_OPENED = 12;

class TSetupListFrame {
public:
    virtual ~TSetupListFrame() = default;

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
    // The thousands separator of the grouped counts in every list: the
    // system's number format, read once when the page is made.
    std::string CountSeparator;

    // How a listing takes its snapshot of parameter set 2.
    TRecordSnapshot Snapshot = TakeRecordSnapshot;
    // Told of every line of a user-type builder's tables (UserTypeTables.h)
    // as its writer writes it, with the user type's index, for a reader that
    // follows which lines a listing wrote; empty: no one is told.
    std::function<void(const TUserTypeLine& line, int index)> UserTypeLineWritten;
    // One listing: while the outermost one lives, every builder frame reads
    // the one snapshot it took when it opened. The series dispatch, the
    // menu-setup dispatch and the target list's change each open one.
    class TListing {
    public:
        explicit TListing(TSetupListFrame& page);
        ~TListing();
        TListing(const TListing&) = delete;
        TListing& operator=(const TListing&) = delete;

    private:
        TSetupListFrame& page_;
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
    virtual bool ListUpMenuSetup(int mode) = 0;
    // One user-type block: a rule, the header, the rule, the family builder's
    // body, an empty line. Generic model codes take the code of ModelName's
    // map entry; with none, the block goes to the default row.
    virtual void ListUpUserType(int modelCode, int index, TSetupLineSink& memo, bool rotary) = 0;

protected:
    // rotaryUserTypeFlag: the main window's flag (1: the listed data has the
    // rotary unit, so its rotary user types are listed as well).
    TSetupListFrame(TZUFIniFile& settings, TZUFParamData& paramSet2, uint8_t& rotaryUserTypeFlag);

    TZUFIniFile& settings_;
    TZUFParamData& paramSet2_;
    uint8_t& rotaryUserTypeFlag_;

private:
    std::optional<TRecordView> listing_;
    std::optional<int> listingFirmwareNumber_;
    int listingDepth_ = 0;
};
