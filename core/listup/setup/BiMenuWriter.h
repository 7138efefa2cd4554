// The line kinds of the bilingual menu-setup lists (families 13, 15 and 16):
// a label pair, English and Japanese, chosen by the language of the
// settings; headings, value lines and blank lines; the values these lists
// share (counts with their unit, tenths of a second, the spitting pass
// count, the auto-cleaning interval, addresses); and the blocks they repeat
// word for word (the layer lines and the Initial Settings). A missing record
// (absent, or of another size) leaves its value empty unless a value says
// otherwise; it never stops a list.
#pragma once

#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilderFrame.h"

#include <string>

// A label is a TBiText (SetupOptionLists.h), each side with its own spaces
// and separator: the English one ends in "= ", the Japanese one in "＝" and
// two spaces, padded so that the separators of one level line up (a
// full-width character taking two columns).

class TBiMenuWriter {
public:
    // englishOnly: the labels, units and names stay English whatever the settings' language.
    explicit TBiMenuWriter(const TSetupBuilderFrame& frame, bool englishOnly = false);

    const TSetupBuilderFrame& Frame() const { return frame_; }
    bool Japanese() const { return japanese_; }
    std::string Text(TBiText label) const { return japanese_ ? label.Japanese : label.English; }

    void Blank() const;
    // The prefix and the label alone.
    void Heading(const std::string& prefix, TBiText label) const;
    void Line(const std::string& prefix, TBiText label, const std::string& value) const;

    // The list's name of the record's value; "" when the record is missing.
    std::string Option(const TBilingualList& list, int id, int size) const;
    // The record's decimal text; "" when it is missing.
    std::string Decimal(int id, int size) const;
    // The decimal text and the count unit ("12cnt", "12回"); a missing record
    // gives "", or with unitAlone the unit alone.
    std::string Counted(int id, int size, bool unitAlone = false) const;
    // Tenths of a second, unsigned, with "sec" / "秒" ("2.5sec").
    std::string TenthsOfSeconds(int id, int size) const;
    // The accumulated print time (record 30541): "unknown" past the list.
    std::string AccumPrintTime() const;
    // Spitting (record 30501) and, when it is not off, its pass count
    // (record 30502): "On(Pass Count = 3cnt)"; the count alone is left out
    // when its record is missing.
    std::string Spitting() const;
    // The auto-cleaning type of typeRecord in list and, unless it is the
    // list's "Off" (offValue), two spaces and the interval of record 30515 in
    // minutes ("Normal  30min").
    std::string CleaningWithInterval(const TBilingualList& list, int typeRecord, uint64_t offValue) const;
    // The cut method and, when its record is there, the cut pressure in brackets
    // (TSetupBuilderFrame::CutMethodText).
    std::string CutMethod() const { return frame_.CutMethodText(true, japanese_); }
    // The four address bytes, "%3d.%3d.%3d.%3d".
    std::string Address(int id) const;

    // "Layer Multi Strike" with the colour, white and varnish layer counts,
    // then a blank line.
    void LayerLines() const;
    // "    [ 3] Initial Settings" with its seven items, a blank line,
    // "    [ 4] Initialization" and a blank line.
    void InitialSettings() const;
    // The remaining life of the first count plug slots: byte k - 1 of record
    // 85 is slot k's used part, of 201; nothing without the record. Each line
    // is nine blanks, the slot's label in labels and the figure.
    void PlugSlots(int count, const TBilingualList& labels = PlugSlotLabels) const;

private:
    const TSetupBuilderFrame& frame_;
    bool japanese_;
};
