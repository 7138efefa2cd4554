// The adjustment-parameter page below its widgets: the list frame that every
// adjustment builder is handed (AdjustListFrame.h: the settings, parameter
// set 2, the listed model's name and the memo's lines) with the page's own
// state, which the widgets show and the page's operations change, and its
// listing step.
//
// The kit stands as a stack, each file including only those below it: the
// line sink, value texts and row formatters (AdjustLineSink.h,
// AdjustRowFormat.h); the list frame that every builder is handed
// (AdjustListFrame.h), the builder frame and the line pieces that builders
// share (AdjustBuilderFrame.h, AdjustTwoHeadScheme.h, AdjustSeriesLines.h,
// AdjustDefaultBuilder.h); the builders (AdjustFamilies.h, a file each); the
// family table and the dispatch (AdjustDispatch.h); this page core; the
// page's operations (AdjustPageOps.h). The model numbers and the generic
// model codes, which the setup kit reads as well, lie below the kit
// (listup/AdjustModelNumbers.h, listup/GenericModelCode.h).
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "listup/adjust/AdjustListFrame.h"

#include <functional>
#include <string>

class TZUFIniFile;
class TZUFParamData;

class TAdjustParamCore : public TAdjustListFrame {
public:
    TAdjustParamCore(TZUFIniFile& settings, TZUFParamData& paramSet2);

    // The page's state, which the widgets show (AdjustPageOps.h changes it).
    bool ReceivedMode = true;   // the list came from the printer: no file-path row
    bool Listed = false;        // a list is shown: Save offered, titles in the model colour
    TListInfoTexts Info;
    std::string SerialNumber;   // of the listed data; Save names the file by it
    TSystemTime ListTime;       // of the last receive or save
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // The listing step of receive and open: the builder of the data's series
    // (ListUpBySeries, AdjustDispatch.h), true when it listed.
    std::function<bool(TAdjustParamCore& page, int seriesCode, int mode)> ListUp;
};
