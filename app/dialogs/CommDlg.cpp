#include "dialogs/CommDlg.h"

#include "common/Animate.h"
#include "common/ProgramFolder.h"
#include "common/TextTable.h"
#include "dialogs/WykDialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kClosedGrey = 0x707070;

}  // namespace

QString WindowsColorCss(uint32_t color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

TCommDlg::TCommDlg(TTransferContext& context, QWidget* parent) : TGatedDialog(parent), routine_(context, this)
{
    setObjectName("CommDlg");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName("StaticText1");
    Animate1 = new TAnimate("Animate1", this);  // the LAN animation
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->hide();
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    BottomLinePanel = new QFrame(this);
    BottomLinePanel->setObjectName("BottomLinePanel");
    BottomLinePanel->setFixedHeight(4);
    for (QWidget* w : {static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(Animate1),
                       static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(Button1),
                       static_cast<QWidget*>(BottomLinePanel)})
        layout->addWidget(w);
    Timer1.setObjectName("Timer1");
    Timer1.setSingleShot(true);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    context.View = this;
    SetCommDlgTexts();
    const auto clip = ResourceFolder() / "Config" / "avi" / "progress.avi";
    Animate1->Open(QString::fromStdString(clip.string()));
}

TCommDlg::~TCommDlg() = default;

void TCommDlg::SetCommDlgTexts()
{
    ApplyTextRows(this, {
        {"", 523, FontNone},
        {"Button1", 538, 3},
        {"StaticText1", -1, FontCharset},
        {"Label1", -1, FontCharset},
        {"Label2", -1, FontCharset},
    });
}

void TCommDlg::showEvent(QShowEvent* event)
{
    if (QWidget* owner = parentWidget())
        CentreWindowOn(*this, *owner);
    BottomLinePanel->setStyleSheet("background:" + WindowsColorCss(modelColor_));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Label1->clear();
    Label1->setStyleSheet("background:" + WindowsColorCss(kSilver));
    const bool lan = routine_.Context().LinkKind == 1;
    Animate1->setVisible(lan);
    ProgressBar1->setVisible(!lan);
    TGatedDialog::showEvent(event);
    work_.emplace(this, Work(), true);
    Timer1.start();
}

void TCommDlg::FormClosing(int /*result*/)
{
    BottomLinePanel->setStyleSheet("background:" + WindowsColorCss(kClosedGrey));
    Timer1.stop();
    Animate1->Stop();
}

void TCommDlg::Button1Click()
{
    routine_.Cancel();
}

void TCommDlg::StartAnimation()
{
    Timer1.stop();
    Animate1->Play();
}

void TCommDlg::SetCountdownText(const std::string& text)
{
    Label2->setText(QString::fromStdString(text));
}

void TCommDlg::CloseDialog()
{
    Animate1->Stop();
    work_.reset();
    if (isVisible())
        accept();
}

void TCommDlg::SetJobCaption(const std::string& text)
{
    StaticText1->setText(QString::fromStdString(text));
}

void TCommDlg::ShowCancelButton(bool visible)
{
    Button1->setVisible(visible);
}

void TCommDlg::ShowCountdown(bool visible)
{
    Label2->setVisible(visible);
}

bool TCommDlg::RunModal()
{
    exec();
    return true;
}

void TCommDlg::ShowStatus(const std::string& text)
{
    Label1->setText(QString::fromStdString(text));
    QCoreApplication::processEvents();
}

void TCommDlg::SetProcessLamp(uint32_t color)
{
    if (header_)
        header_->SetProcessLamp(color);
}

void TCommDlg::SetHeaderWidths(int statusPanel, int processLabel)
{
    if (header_)
        header_->SetHeaderWidths(statusPanel, processLabel);
}

void TCommDlg::SetProgressBarWidth(int pixels)
{
    if (header_)
        header_->SetProgressBarWidth(pixels);
}

void TCommDlg::ShowProgress(int min, int max, int pos)
{
    // A position beyond the range shows the bar at its end.
    ProgressBar1->setRange(min, max);
    ProgressBar1->setValue(std::clamp(pos, min, std::max(min, max)));
}

void TCommDlg::SetStatusColour(uint32_t colour)
{
    Label1->setStyleSheet("background:" + WindowsColorCss(colour));
}
