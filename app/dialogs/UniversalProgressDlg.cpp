#include "dialogs/UniversalProgressDlg.h"

#include "common/Animate.h"
#include "common/Panel.h"
#include "common/ProgramFolder.h"
#include "common/TextTable.h"
#include "ui/UiDispatcher.h"

#include <QLabel>
#include <QVBoxLayout>

TUniversalProgressDlg::TUniversalProgressDlg(TDialogOwner* owner, int& serviceJob, int& serviceResult)
    : TWykDialog("UniversalProgressDlg", owner, true), serviceJob_(serviceJob), serviceResult_(serviceResult)
{
    auto* layout = new QVBoxLayout(this);
    BasePanel = new TPanel("BasePanel", this);
    auto* base = new QVBoxLayout(BasePanel);
    FramePanel = new TPanel("FramePanel", BasePanel);
    auto* frame = new QVBoxLayout(FramePanel);
    Animate = new TAnimate("Animate", FramePanel);
    MsgLabel = new QLabel(FramePanel);
    MsgLabel->setObjectName("MsgLabel");
    MsgLabel->setAlignment(Qt::AlignCenter);
    frame->addWidget(Animate);
    frame->addWidget(MsgLabel);
    base->addWidget(FramePanel);
    BottomLinePanel = new TPanel("BottomLinePanel", this);
    BottomLinePanel->setFixedHeight(4);
    layout->addWidget(BasePanel);
    layout->addWidget(BottomLinePanel);
    Timer1.setObjectName("Timer1");
    Timer1.setSingleShot(true);
    Timer1.setInterval(250);
    Timer1.setTimerType(Qt::PreciseTimer);  // the dialog stays up at least this long
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    SetModelColoured(nullptr, BottomLinePanel);
    ApplyTexts();
    const auto clip = ResourceFolder() / "Config" / "avi" / "WykUserMng_Progress.avi";
    Animate->Open(QString::fromStdString(clip.string()));
}

void TUniversalProgressDlg::SetUniversalProgressDlgFont()
{
    ApplyTextRows(this, {{"MsgLabel", -1, FontCharset}});
}

void TUniversalProgressDlg::ShowText(const QString& text)
{
    MsgLabel->setText(text);
}

int TUniversalProgressDlg::ShowModal()
{
    exec();
    return serviceResult_;
}

void TUniversalProgressDlg::showEvent(QShowEvent* event)
{
    TWykDialog::showEvent(event);
    MsgLabel->clear();
    // Part of the function that showed it, which a cancel ends whole.
    work_.emplace(this, Work(), true);
    Timer1.start();
}

void TUniversalProgressDlg::hideEvent(QHideEvent* event)
{
    Timer1.stop();
    TWykDialog::hideEvent(event);
}

void TUniversalProgressDlg::Timer1Timer()
{
    Timer1.stop();
    running_ = true;
    Animate->Play();
    MsgLabel->clear();
    serviceResult_ = 0;
    if (const int job = ServiceJobOfMode(Mode); job != 0)
        serviceJob_ = job;
    // A close before the worker started leaves it unstarted.
    const bool closed = work_ && work_->Cancelled();
    std::unique_ptr<TCommWorker> worker = starter_ && !closed ? starter_(serviceJob_, serviceResult_) : nullptr;
    if (worker) {
        // A worker that ends without a result ends the wait too (result 0).
        // The worker's window steps run meanwhile.
        UiDispatcher().PumpUntil([&] { return serviceResult_ != 0 || worker->Finished(); });
        worker->RequestTerminate();
        UiDispatcher().PumpUntil([&] { return worker->Finished(); });
        worker.reset();
    }
    Animate->Stop();
    running_ = false;
    work_.reset();
    if (isVisible())
        accept();
}
