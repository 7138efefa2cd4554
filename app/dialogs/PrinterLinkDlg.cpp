#include "dialogs/PrinterLinkDlg.h"

#include "common/TextTable.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLinkStartMs = 100;
constexpr int kLinkDesignedMs = 2000;

}  // namespace

TPrinterLinkDlg::TPrinterLinkDlg(TServiceContext& context, QWidget* parent) : QDialog(parent), link_(context)
{
    setObjectName("PrinterLinkDlg");
    auto* layout = new QVBoxLayout(this);
    LinkLabel = new QLabel(this);
    LinkLabel->setObjectName("LinkLabel");
    LinkCancelButton = new QPushButton(this);
    LinkCancelButton->setObjectName("LinkCancelButton");
    layout->addWidget(LinkLabel);
    layout->addWidget(LinkCancelButton);
    LinkTimer_.setObjectName("LinkTimer");
    LinkTimer_.setInterval(kLinkDesignedMs);
    connect(&LinkTimer_, &QTimer::timeout, this, [this] { LinkTimerTimer(); });
    SetPrinterLinkDlgTexts();
}

void TPrinterLinkDlg::SetPrinterLinkDlgTexts()
{
    ApplyTextRows(this, {
        {"LinkCancelButton", 1126, 0},
        {"LinkLabel", -1, 4},
    });
}

void TPrinterLinkDlg::Start()
{
    LinkTimer_.setInterval(kLinkStartMs);
    LinkTimer_.start();
}

void TPrinterLinkDlg::LinkTimerTimer()
{
    LinkTimer_.stop();
    if (link_.Run())
        LinkTimer_.start();
}
