#include "pages/ErrorLogTabPage.h"

#include <QPushButton>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

TErrorLogTabPage::TErrorLogTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "EL_", ListPageToolBar, true)
{
    layout_->addWidget(SheetList("EL_ListView", sheet, 6), 1);
    layout_->addWidget(SheetLabel("EL_StatusBarLabel", sheet));
}
