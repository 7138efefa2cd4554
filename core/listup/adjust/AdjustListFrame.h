// What every adjustment builder is handed: the settings (current model and
// model map), parameter set 2 (which receive and open fill and every builder
// reads), the model that the listed data's serial number names, the list of
// lines that the page's memo shows, and how a listing takes its snapshot of
// the set. The page core (AdjustParamCore.h) is this frame with the page's
// own state.
//
// Writing a builder: take the arguments of TAdjustBuilder (AdjustFamilies.h),
// open the frame with TAdjustBuilderFrame::Begin (AdjustBuilderFrame.h),
// which settles the model numbers and the record snapshot, then add lines
// through the frame's line kinds and the row formatters (AdjustRowFormat.h).
// Return true after the last line, false when nothing was listed. Declare it
// in AdjustFamilies.h and enter its model codes in the family table
// (AdjustDispatch.cpp).
#pragma once

#include "listup/RecordView.h"
#include "listup/adjust/AdjustLineSink.h"

#include <string>

class TZUFIniFile;
class TZUFParamData;
struct TModelData;

// The mode handed to a builder: how the listed data reached the page.
constexpr int ADJUST_MODE_RECEIVED = 11;
constexpr int ADJUST_MODE_OPENED = 12;

class TAdjustListFrame {
public:
    TAdjustListFrame(TZUFIniFile& settings, TZUFParamData& paramSet2);

    TZUFIniFile& Settings() { return settings_; }
    const TZUFIniFile& Settings() const { return settings_; }
    TZUFParamData& ParamSet2() { return paramSet2_; }
    const TZUFParamData& ParamSet2() const { return paramSet2_; }

    // The model that the listed data's serial number names ("-" when none).
    std::string ModelName;
    // The lines of the listing, the page memo's contents.
    TAdjustLineSink Memo;

    // How a listing takes its snapshot of parameter set 2 (one per listing:
    // the builder frame takes it, a series builder through TakeSnapshot).
    TRecordSnapshot Snapshot = TakeRecordSnapshot;
    TRecordView TakeSnapshot() const;

    // The model whose numbers a listing uses: the current model, or, when the
    // current model is generic, the model map's entry of ModelName. nullptr
    // when that entry is missing: such data lists nothing. Never changes the map.
    const TModelData* ListedModel() const;

private:
    TZUFIniFile& settings_;
    TZUFParamData& paramSet2_;
};
