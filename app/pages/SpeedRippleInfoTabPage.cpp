#include "pages/SpeedRippleInfoTabPage.h"

#include "pages/ListFontChoice.h"
#include "pages/PageHost.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSpeedRippleInfoTabPage::TSpeedRippleInfoTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "SR_", ListPageToolBar, true)
{
    auto* memo = new QPlainTextEdit(sheet);
    memo->setObjectName("RippleMemo");
    memo->setReadOnly(true);
    layout_->addWidget(memo, 1);
    host.ListFonts().Register("RPL", {memo}, memo);
}
