#include "dialogs/ProcessDispDlg.h"

#include "common/Animate.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "dialogs/ProcessDispHost.h"

#include <QLabel>
#include <QVBoxLayout>

#include <iterator>

namespace {

constexpr int kFirstProcessMessage = 1127;  // PROCESS_PANEL_DOWNLOAD_CAP
constexpr unsigned kLastShownKind = 6;
constexpr uint32_t kLampWhite = 0xFFFFFF;

// The processing texts by kind: 1127 to 1134 for kinds 0 to 7, none for 8,
// 1135 to 1138 for kinds 9 to 12.
constexpr int kProcessMessages[] = {1127, 1128, 1129, 1130, 1131, 1132, 1133, 1134, -1, 1135, 1136, 1137, 1138};

}  // namespace

TProcessDispDlg::TProcessDispDlg(TDialogOwner* owner, TProcessDispHost& host)
    : TWykDialog("ProcessDispDlg", owner, false), host_(host)
{
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    Panel1 = new TPanel("Panel1", this);
    auto* inner = new QVBoxLayout(Panel1);
    ProcessMsgLabel = new QLabel("Now downloading... Please wait.", Panel1);
    ProcessMsgLabel->setObjectName("ProcessMsgLabel");
    ProcessMsgLabel->setAlignment(Qt::AlignCenter);
    Animate1 = new TAnimate("Animate1", Panel1);
    inner->addWidget(ProcessMsgLabel);
    inner->addWidget(Animate1);
    Panel2 = new TPanel("Panel2", this);
    Panel2->setFixedHeight(4);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    Timer1.setObjectName("Timer1");
    Timer1.setSingleShot(true);
    Timer1.setInterval(250);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1.stop(); });
}

int TProcessDispDlg::ProcessMessageId(unsigned kind)
{
    return kind < std::size(kProcessMessages) ? kProcessMessages[kind] : -1;
}

void TProcessDispDlg::SetProcessDispDlgFont()
{
    ApplyTextRows(this, {{"ProcessMsgLabel", -1, 4}});
}

void TProcessDispDlg::ShowProcess(unsigned kind)
{
        SetProcessDispDlgFont();
    if (kind <= kLastShownKind)
        ProcessMsgLabel->setText(MessageQText(kFirstProcessMessage + static_cast<int>(kind)));
    show();
    raise();
    activateWindow();
}

void TProcessDispDlg::BeginProcess(unsigned kind)
{
    const int id = ProcessMessageId(kind);
    host_.SetProcessText(id < 0 ? QString() : MessageQText(id));
    // An open notice holds the busy state once, however often it is renamed.
    if (!open_) {
        open_ = true;
        host_.SetUiEnabled(false);
    }
}

void TProcessDispDlg::EndProcess()
{
    host_.SetProcessLamp(RgbColour(kLampWhite));
    host_.ClearProcessText();
    // Only the notice's own hold is given back: a function that disabled the
    // window around its checks keeps it disabled.
    if (open_) {
        open_ = false;
        host_.SetUiEnabled(true);
    }
}

void TProcessDispDlg::showEvent(QShowEvent* event)
{
    TWykDialog::showEvent(event);
    Timer1.start();
}

void TProcessDispDlg::hideEvent(QHideEvent* event)
{
    Timer1.stop();
    TWykDialog::hideEvent(event);
}
