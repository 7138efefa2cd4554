#include "dialogs/ModelSwitchDlg.h"

#include "common/TextTable.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLabelFont = 4;

QLabel* NamedLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

TModelSwitchDlg::TModelSwitchDlg(TDialogOwner* owner) : TWykDialog("ModelSwitchDlg", owner, false)
{
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    auto* serials = new QGridLayout;
    BeforeSerialNoLabel = NamedLabel(this, "BeforeSerialNoLabel");
    AfterSerialNoLabel = NamedLabel(this, "AfterSerialNoLabel");
    serials->addWidget(BeforeSerialNoLabel, 0, 0);
    serials->addWidget(AfterSerialNoLabel, 1, 0);
    layout->addLayout(serials);

    auto* steps = new QGridLayout;
    for (int i = 0; i < kStepCount; ++i) {
        const QString n = QString::number(i + 1);
        StepTtlLabels[size_t(i)] = NamedLabel(this, "Step" + n + "TtlLabel");
        StepLabels[size_t(i)] = NamedLabel(this, "Step" + n + "Label");
        steps->addWidget(StepTtlLabels[size_t(i)], i, 0);
        steps->addWidget(StepLabels[size_t(i)], i, 1);
    }
    steps->setColumnStretch(1, 1);
    layout->addLayout(steps);

    auto* buttons = new QHBoxLayout;
    StartButton = new QPushButton(this);
    StartButton->setObjectName("StartButton");
    ExitButton = new QPushButton(this);
    ExitButton->setObjectName("ExitButton");
    buttons->addStretch();
    buttons->addWidget(StartButton);
    buttons->addWidget(ExitButton);
    layout->addLayout(buttons);

    ApplyTexts();
}

QString TModelSwitchDlg::CaptionFromMenu(const QString& menuCaption)
{
    QString caption = menuCaption;
    const qsizetype at = caption.indexOf(QStringLiteral("(&C)"));
    if (at >= 0)
        caption.remove(at, 4);
    return caption;
}

void TModelSwitchDlg::SetModelSwitchDlgTexts()
{
    QAction* menu = parentWidget() ? parentWidget()->findChild<QAction*>("KX533CtoKX533") : nullptr;
    setWindowTitle(CaptionFromMenu(menu ? menu->text() : QString()));

    // Fixed texts in every language; only the step descriptions are the language's.
    ApplyTextRows(this, {
        {"BeforeSerialNoLabel", -1, kLabelFont, "Before Serial No."},
        {"AfterSerialNoLabel", -1, kLabelFont, "After Serial No."},
        {"Step1TtlLabel", -1, kLabelFont, "Step1"},
        {"Step2TtlLabel", -1, kLabelFont, "Step2"},
        {"Step3TtlLabel", -1, kLabelFont, "Step3"},
        {"Step4TtlLabel", -1, kLabelFont, "Step4"},
        {"Step5TtlLabel", -1, kLabelFont, "Step5"},
        {"Step6TtlLabel", -1, kLabelFont, "Step6"},
        {"Step7TtlLabel", -1, kLabelFont, "Step7"},
        {"Step1Label", 1193, kLabelFont},
        {"Step2Label", 1194, kLabelFont},
        {"Step3Label", 1195, kLabelFont},
        {"Step4Label", 1196, kLabelFont},
        {"Step5Label", 1197, kLabelFont},
        {"Step6Label", 1198, kLabelFont},
        {"Step7Label", 1199, kLabelFont},
        {"StartButton", -1, kLabelFont, "Start"},
        {"ExitButton", -1, kLabelFont, "Exit"},
    });
}
