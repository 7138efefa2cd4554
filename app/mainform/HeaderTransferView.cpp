#include "mainform/HeaderTransferView.h"

#include "common/ClickLabel.h"
#include "common/Panel.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

// The progress bar's full width in pixels as the transfers count it.
constexpr int kBarPixels = 200;

QColor WindowsColour(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

THeaderTransferView::THeaderTransferView(QWidget& form, std::function<void()> cancel) : form_(form)
{
    if (auto* label = form.findChild<TClickLabel*>("CommCancelLabel"))
        QObject::connect(label, &TClickLabel::Clicked, label, [cancel = std::move(cancel)] {
            if (cancel)
                cancel();
        });
}

void THeaderTransferView::ShowStatus(const std::string& text)
{
    if (auto* label = form_.findChild<QLabel*>("StatusLabel"))
        label->setText(QString::fromStdString(text));
}

void THeaderTransferView::SetProcessLamp(uint32_t color)
{
    if (auto* lamp = form_.findChild<TPanel*>("ProcessShape"))
        lamp->SetColour(WindowsColour(color));
}

void THeaderTransferView::SetHeaderWidths(int statusPanel, int processLabel)
{
    // A firmware write shows the bar in the label's place.
    if (auto* bar = form_.findChild<QWidget*>("ProcessBarPanel"))
        bar->setVisible(statusPanel > 0);
    if (auto* label = form_.findChild<QWidget*>("ProcessLabel"))
        label->setVisible(processLabel > 0);
}

void THeaderTransferView::SetProgressBarWidth(int pixels)
{
    if (auto* bar = form_.findChild<QProgressBar*>("TS_PRG_ProgressBar"))
        bar->setValue(std::clamp(pixels, 0, kBarPixels) * 100 / kBarPixels);
}
