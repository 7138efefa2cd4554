// The adjustment-parameter page (TabSheet_APR): the printer's adjustment
// values listed for reference in AdjustMemo, with the information panel about
// the data's origin. Receive, open, save and clear run in core (the page core
// and AdjustPageOps.h); the page shows what they leave.
#pragma once

#include "listup/adjust/AdjustParamCore.h"
#include "pages/SheetTabPage.h"

class QPlainTextEdit;
class TParamPageHost;

class TAdjustParamTabPage : public TSheetTabPage {
    Q_OBJECT
public:
    TAdjustParamTabPage(TParamPageHost& host, QWidget* sheet);

    bool Offers(TPageOperation operation) const override;
    void Recv() override;
    void OpenButtonClick() override;
    void Open(const std::string& path) override;
    void Save() override;
    void Clear(bool panelFlag) override;

    TAdjustParamCore& Core() { return core_; }

private:
    // Shows the core's lines, information texts and state.
    void ShowState();

    TParamPageHost& paramHost_;
    TAdjustParamCore core_;
    QPlainTextEdit* memo_;
};
