// The setup-information page (TabSheet_SIR): the printer's settings contents
// and its user definitions, on two cards under a sub-tab row, with the
// information panel about the data's origin. The page builds its sheet and
// the list of user-type targets for the current model; the lists, receive,
// open, save and the one-step export run below the widgets (TSetupInfoCore,
// SetupPageOps.h) over parameter set 2, and the page shows what they leave.
#pragma once

#include "listup/setup/SetupInfoCore.h"
#include "mainform/GuiControl.h"
#include "mainform/ListUpTargets.h"
#include "pages/SheetTabPage.h"

#include <cstdint>
#include <memory>
#include <string>

class TParamPageHost;

class TSetupInfoTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    // rotaryUserTypeFlag: the main window's flag, which receive and open set.
    TSetupInfoTabPage(TParamPageHost& host, QWidget* sheet, std::uint8_t& rotaryUserTypeFlag);
    ~TSetupInfoTabPage() override;

    bool Offers(TPageOperation operation) const override;
    void ModelChanged(const TFunctionMenuLayout& layout) override;
    void Recv() override;
    void Open(const std::string& path) override;
    void Save() override;
    void Clear(bool panelFlag) override;
    // The side menu's one-step export: receive, list and save at once.
    void GetSetupInfo();

    // The user-type targets of the model into UT_ListUpTgtComboBox, and the
    // caption of the user-definition sub-tab (the sub-tabs lined up anew).
    void FillListUpTargetCombo(int seriesCode, const std::string& modelName, bool rotary);
    // The two sub-tabs side by side, each as wide as its caption needs.
    void LineUpSubTabs();

    // The lists below the widgets (made on first use: parameter set 2 exists
    // from the start of the run).
    TSetupInfoCore& Core();
    // SetupMemo and UserTypeMemo show the core's lists.
    void ShowLists();
    // The lists, the information panel, the save button, the target list and
    // the titles and tab marks as the core's state says.
    void ShowState();

private:
    // UT_ListUpTgtComboBox's entry k picked: the user types of that entry anew.
    void ListUpTargetPicked(int k);

    TParamPageHost& paramHost_;
    std::uint8_t& rotaryUserTypeFlag_;
    std::unique_ptr<TSetupInfoCore> core_;
    TListUpTargets targets_;
    TGuiControl panel_;
};
