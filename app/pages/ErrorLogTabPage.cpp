#include "pages/ErrorLogTabPage.h"

#include "pages/ListFontChoice.h"
#include "pages/PageHost.h"

#include <QPushButton>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

TErrorLogTabPage::TErrorLogTabPage(TPageHost& host, QWidget* sheet)
    : TSheetTabPage(host, sheet, "EL_", ListPageToolBar, true)
{
    QTreeWidget* list = SheetList("EL_ListView", sheet, 6);
    layout_->addWidget(list, 1);
    host.ListFonts().Register("ELR", {list}, list);
    layout_->addWidget(SheetLabel("EL_StatusBarLabel", sheet));
}
