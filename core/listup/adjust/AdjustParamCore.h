// The adjustment-parameter page below its widgets: what every adjustment
// builder is handed. It names the settings (current model and model map),
// parameter set 2 (which receive and open fill and every builder reads), the
// page's model name (the model the listed data's serial number names) and the
// list of lines that the page's memo shows.
//
// Writing a builder: take the arguments of TAdjustBuilder, open the frame
// with TAdjustBuilderFrame::Begin (AdjustBuilderFrame.h), which settles the
// model numbers and the record snapshot, then add lines through the frame's
// line kinds and the row formatters (AdjustRowFormat.h). Return true after
// the last line, false when nothing was listed. Declare it in
// AdjustFamilies.h and enter its model codes in the family table
// (AdjustDispatch.cpp).
//
// The kit stands as a stack, each file including only those below it: the
// line sink, value texts and row formatters (AdjustLineSink.h,
// AdjustRowFormat.h); this page core, the type every builder is handed; the
// frame and the line pieces that builders share (AdjustBuilderFrame.h,
// AdjustTwoHeadScheme.h, AdjustSeriesLines.h, AdjustDefaultBuilder.h); the
// builders (AdjustFamilies.h, a file each); the family table and the dispatch
// (AdjustDispatch.h); the page's operations (AdjustPageOps.h).
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "listup/RecordView.h"
#include "listup/adjust/AdjustLineSink.h"

#include <functional>
#include <string>

class TZUFIniFile;
class TZUFParamData;
struct TModelData;

// The mode handed to a builder: how the listed data reached the page.
constexpr int ADJUST_MODE_RECEIVED = 11;
constexpr int ADJUST_MODE_OPENED = 12;

// The two generic entries of the model table: "unknown" and "disconnect".
constexpr int MODEL_CODE_UNKNOWN = 110;
constexpr int MODEL_CODE_DISCONNECT = 109;
bool IsGenericModelCode(int modelCode);

class TAdjustParamCore {
public:
    TAdjustParamCore(TZUFIniFile& settings, TZUFParamData& paramSet2);

    TZUFIniFile& Settings() { return settings_; }
    const TZUFIniFile& Settings() const { return settings_; }
    TZUFParamData& ParamSet2() { return paramSet2_; }
    const TZUFParamData& ParamSet2() const { return paramSet2_; }

    // The model that the listed data's serial number names ("-" when none).
    std::string ModelName;
    // The lines of the listing, the page memo's contents.
    TAdjustLineSink Memo;

    // The page's state, which the widgets show (AdjustPageOps.h changes it).
    bool ReceivedMode = true;   // the list came from the printer: no file-path row
    bool Listed = false;        // a list is shown: Save offered, titles in the model colour
    TListInfoTexts Info;
    std::string SerialNumber;   // of the listed data; Save names the file by it
    TSystemTime ListTime;       // of the last receive or save
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // The listing step of receive and open: the builder of the data's series
    // (ListUpBySeries below), true when it listed.
    std::function<bool(TAdjustParamCore& page, int seriesCode, int mode)> ListUp;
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

// One builder: (page, model code, serial-record ID, serial-record size, mode)
// -> true after its lines, false when it listed nothing.
using TAdjustBuilder = bool (*)(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize,
                                int mode);

// The builder of the data's series: the model-code dispatch for series 3 to 9,
// 11, 12 and 15 to 19, the series builders for 20 to 23; false (nothing
// listed) for any other series. The page's listing step unless replaced; it
// is defined with the family table at the top of the kit (AdjustDispatch.cpp),
// which includes the builders, so that nothing here includes them.
bool ListUpBySeries(TAdjustParamCore& page, int seriesCode, int mode);

// " >>> Default(<head type>)" when the head-rank text holds a factory-default
// rank pattern; the empty text otherwise.
std::string AppendDefaultHeadRankMark(const std::string& headRankText);
