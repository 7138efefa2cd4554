#include "pages/TabPageControl.h"

#include <QTabWidget>
#include <QWidget>

namespace {

bool Shows(QTabWidget* tabs, const char* sheet)
{
    return tabs && tabs->currentWidget() && tabs->currentWidget()->objectName() == sheet;
}

}  // namespace

TTabPageControl::TTabPageControl(QWidget* root) : QObject(root), root_(root)
{
    if (auto* pages = root->findChild<QTabWidget*>("PageControl1"))
        connect(pages, &QTabWidget::currentChanged, this, &TTabPageControl::PageControl1Change);
}

void TTabPageControl::PageControl1Change()
{
    QWidget* group = root_->findChild<QWidget*>("BC_HstGroupBox");
    QWidget* body = root_->findChild<QWidget*>("BC_OpltBodyPanel");
    if (group && body)
        group->setFixedHeight(body->height() - 10);
    auto* pages = root_->findChild<QTabWidget*>("PageControl1");
    auto* params = root_->findChild<QTabWidget*>("PR_PageControl");
    QWidget* focus = nullptr;
    if (Shows(pages, "TabSheet_PRM") && Shows(params, "TabSheet_BPE"))
        focus = root_->findChild<QWidget*>("PrmRecordSearchBox");
    else if (Shows(pages, "TabSheet_MBC"))
        focus = root_->findChild<QWidget*>("BC_BdSerialEdit");
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}
