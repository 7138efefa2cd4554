#include "pages/AdjustParamTabPage.h"

#include "pages/ListFontChoice.h"
#include "pages/PageHost.h"

#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TAdjustParamTabPage::TAdjustParamTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "AP_", ListPageToolBar, true)
{
    auto* memo = new QPlainTextEdit(sheet);
    memo->setObjectName("AdjustMemo");
    memo->setReadOnly(true);
    layout_->addWidget(memo, 1);
    host.ListFonts().Register("APR", {memo}, memo);
}
