// The setup-information page below its widgets: the list frame that every
// menu-setup and user-type builder is handed (SetupListFrame.h: the settings,
// parameter set 2, the listed model's name, the two lists the page's memos
// show, the rotary flags and the listing) with the page's own state, which
// the widgets show and the page's operations change, its listing step, and
// the listing steps that walk the builders' table.
//
// The kit stands as a stack, each file including only those below it: the
// line sink, option lists, value texts and figures (SetupLineSink.h,
// SetupOptionLists.h, SetupBilingualLists.h, SetupValueTexts.h,
// SetupFigures.h, SetupItemTable.h, ...); the list frame that every builder
// is handed (SetupListFrame.h), the builder frame and the writers and blocks
// that builders share (SetupBuilderFrame.h, BiMenuWriter.h,
// UserTypeLineWriter.h, MenuSetupBlocks.h, MenuSetupRules.h, MenuLifeLines.h,
// MaintenanceCounterLines.h, ...); the builders (SetupBuilders.h, a file
// each); the builders' tables and the series dispatch (SetupBuilderTable.h);
// this page core; the page's operations and the list file (SetupPageOps.h).
// The model numbers and the generic model codes, which the adjustment kit
// reads as well, lie below the kit (listup/AdjustModelNumbers.h,
// listup/GenericModelCode.h).
#pragma once

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "listup/setup/SetupLineSink.h"
#include "listup/setup/SetupListFrame.h"

#include <cstdint>
#include <functional>
#include <string>

class TZUFIniFile;
class TZUFParamData;
struct TListUpTargets;

class TSetupInfoCore : public TSetupListFrame {
public:
    // rotaryUserTypeFlag: the main window's flag (1: the listed data has the
    // rotary unit, so its rotary user types are listed as well).
    TSetupInfoCore(TZUFIniFile& settings, TZUFParamData& paramSet2, uint8_t& rotaryUserTypeFlag);

    // The page's state, which the widgets show (SetupPageOps.h changes it).
    bool ReceivedMode = true;   // the lists came from the printer: no file-path row
    bool Listed = false;        // lists are shown: Save and the target list offered, titles in the model colour
    TListInfoTexts Info;
    std::string SerialNumber;   // of the listed data; Save names the file by it
    TSystemTime ListTime;       // of the last receive or save
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // The listing step of receive, open and the one-step export: the series
    // dispatch (ListUpSetupBySeries, SetupBuilderTable.h), true when it listed.
    std::function<bool(TSetupInfoCore& page, int seriesCode, int mode)> ListUp;
    // Fills the user-type target list for the listed model (the page's combo box).
    std::function<void(int seriesCode, const std::string& modelName, bool rotary)> FillTargets;

    // The listing steps over the builders' table (SetupListFrame.h).
    bool ListUpMenuSetup(int mode) override;
    void ListUpUserType(int modelCode, int index, TSetupLineSink& memo, bool rotary) override;
    // The target list's change: empties UserTypeMemo and lists entry k of the
    // targets that filled the list (0: every user type).
    void ListUpUserTypeTarget(const TListUpTargets& targets, int k);
};
