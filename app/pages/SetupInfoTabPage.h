// The setup-information page (TabSheet_SIR): the printer's settings contents
// and its user definitions, on two cards under a sub-tab row. The page builds
// its sheet and the list of user-type targets for the current model; its
// receive, open, save and list-ups come with the setup lists.
#pragma once

#include "pages/SheetTabPage.h"

#include <string>

class TSetupInfoTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TSetupInfoTabPage(TPageHost& host, QWidget* sheet);

    void ModelChanged(const TFunctionMenuLayout& layout) override;
    // The user-type targets of the model into UT_ListUpTgtComboBox, and the
    // caption of the user-definition sub-tab.
    void FillListUpTargetCombo(int seriesCode, const std::string& modelName, bool rotary);
};
