// The frame every menu-setup and user-type builder runs in: the record
// snapshot of parameter set 2 (the listing's, shared by every frame of it),
// the main firmware number (read when a builder first asks), the language
// choice, the page's count separator and the steps that recur across
// builders. A missing record (absent, or of another size) never stops a
// listing, and no conversion does: every value has a defined text.
#pragma once

#include "listup/RecordView.h"
#include "listup/setup/SetupListFrame.h"
#include "listup/setup/SetupOptionLists.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The records of the roll selection (record 30518, 1 byte): rolls 1 to 3 each have their own
// length (from record 30519, 4 bytes, in millimetres), print stop (from 30533, 1 byte, 1 on) and
// near end (from 30536, 4 bytes, in millimetres, 0 off); any other roll has none.
inline constexpr int kRollSelectRecord = 30518;
struct TRollRecordRun {
    int First;  // roll 1's record; roll r's lies r - 1 above it
    int Size;
};
inline constexpr TRollRecordRun kRollLengths{30519, 4};
inline constexpr TRollRecordRun kRollPrintStops{30533, 1};
inline constexpr TRollRecordRun kRollNearEnds{30536, 4};
// Whether the roll has records of its own (rolls 1 to 3).
bool IsRecordedRoll(uint64_t roll);

class TSetupBuilderFrame {
public:
    // Reads the listing's snapshot of parameter set 2 and the language of the settings.
    explicit TSetupBuilderFrame(TSetupListFrame& page);

    TSetupListFrame& Page() const { return *page_; }
    const TRecordView& Records() const { return records_; }
    bool Japanese() const { return japanese_; }
    // The main firmware number, read from record 400 at the first call, so a
    // builder that never asks reads no record 400; the frames of one listing
    // share the listing's one read (TSetupListFrame::ListingFirmwareNumber),
    // so a record whose text the conversion refuses shows its box once per
    // listing. 0 when record 400 is missing or holds no number, so every gate
    // "N or more" stays closed.
    int FirmwareNumber() const;

    // The record's bytes as one unsigned big-endian number (up to 8 bytes);
    // none when the record is missing or longer.
    std::optional<uint64_t> ReadMenuNumber(int id, int size) const;
    // The same bytes as a two's-complement number of the record's size (one
    // byte 0xFB reads -5, four bytes FF FF FF FE read -2).
    std::optional<int64_t> ReadMenuSigned(int id, int size) const;
    // Its decimal text; none when missing.
    std::optional<std::string> ReadMenuDecimal(int id, int size) const;
    // The option name of the record's value; "" when the record is missing.
    std::string OptionText(TOptionList list, int id, int size) const;
    // The same with the text for a value past the list ("unknown").
    std::string OptionText(TOptionList list, int id, int size, const std::string& pastList) const;
    std::string OptionText(const TBilingualList& list, int id, int size) const;
    const char* Text(const char* japanese, const char* english) const { return PickText(japanese, english, japanese_); }
    const char* Text(const TBiText& text) const { return Text(text.Japanese, text.English); }

    // The roll's record of the run; none for a roll without records (IsRecordedRoll) or a missing record.
    std::optional<uint64_t> ReadRollRecord(uint64_t roll, TRollRecordRun run) const;

    // The cut method of record 30508 and, withPressure, the cut pressure of record 30530 in
    // brackets when it is there: "SingleCut-2steps(CutPressure = Low)", the names and label in
    // Japanese with japanese (the bilingual lists). Empty without record 30508.
    std::string CutMethodText(bool withPressure, bool japanese = false) const;

    // A count grouped by three with the page's separator ("1,234,567").
    std::string GroupedCount(uint64_t count) const;
    // " (Now : <now> / Total : <total>)", each grouped; a missing count shows missing.
    std::string CountsSuffix(std::optional<uint64_t> now, std::optional<uint64_t> total,
                             const std::string& missing = "none") const;

    // One line of SetupMemo: prefix, label and value joined.
    void AddSetupLine(const std::string& text) const;
    void AddSetupLine(const std::string& prefix, const std::string& label, const std::string& value) const;

    // "Cleaning Mode  : " with the cleaning-mode record's name ("unknown" when
    // it is missing), then an empty line.
    void AddCleaningModeLine(int recordId) const;

    // The current user type: setup item 0's record (30500, 1 byte) handed to
    // the family's user-type builder with SetupMemo. False when the setup-item
    // table lacks item 0 (the builder ends then); no call when the record is missing.
    bool ListCurrentUserType(const std::function<void(int userType, TSetupLineSink& memo)>& userTypeBuilder) const;

private:
    TSetupListFrame* page_;
    TRecordView records_;
    bool japanese_ = false;
    mutable std::optional<int> firmwareNumber_;
};
