#include "dialogs/LoggingSetupDlg.h"

#include "common/AccessibleControl.h"
#include "common/ByteConv.h"
#include "common/FieldValidator.h"
#include "common/TextTable.h"
#include "dialogs/SettingsDialogHost.h"
#include "lang/MessageText.h"
#include "monitor/MonitorMenu.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TKindFields {
    std::string* Folder = nullptr;
    std::string* Hours = nullptr;
    std::string* Interval = nullptr;
};

TKindFields FieldsOf(TZUFIniFile& ini, std::uint32_t kind)
{
    switch (kind) {
    case 0:
    case 1: return {&ini.HTLFldPass, &ini.HTLTime, &ini.HTLInterval};
    case 2: return {&ini.ATLFldPass, &ini.ATLTime, &ini.ATLInterval};
    case 3: return {&ini.UTLFldPass, &ini.UTLTime, &ini.UTLInterval};
    case 4: return {&ini.HtTLFldPath, &ini.HtTLTime, &ini.HtTLInterval};
    default: return {};
    }
}

QGroupBox* NamedGroup(const char* name, QWidget* parent)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(name);
    return g;
}

} // namespace

TLoggingSetupDlg::TLoggingSetupDlg(TDialogOwner* owner, TSettingsDialogHost& host)
    : TWykDialog("LoggingSetupDlg", owner, false), host_(host)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 10);

    QGroupBox* dir = NamedGroup("SaveDirGroupBox", this);
    auto* dh = new QHBoxLayout(dir);
    folder_ = new QLineEdit(dir);
    folder_->setObjectName("LogDataSaveDirPathEdit");
    folder_->setReadOnly(true);
    folder_->setStyleSheet("QLineEdit{background:#A6CAF0;}");
    auto* browse = new QPushButton(dir);
    browse->setObjectName("BrowseButton");
    dh->addWidget(folder_, 1);
    dh->addWidget(browse);
    v->addWidget(dir);
    connect(browse, &QPushButton::clicked, this, &TLoggingSetupDlg::BrowseButtonClick);

    QGroupBox* time = NamedGroup("LogTimeGroupBox", this);
    auto* th = new QHBoxLayout(time);
    auto* timeLabel = new QLabel(time);
    timeLabel->setObjectName("TimeLabel");
    hours_ = new QLineEdit("3", time);
    hours_->setObjectName("SetLoggingTimeEdit");
    hours_->setMaxLength(2);
    hours_->setFixedWidth(50);
    hours_->installEventFilter(this);
    // Digits and "-" enter the hours box, however they come in.
    new TFieldValidator(hours_, TFieldValidator::KeyFilterRule(FilterDecimalKey));
    th->addWidget(timeLabel, 1);
    th->addWidget(hours_);
    // Read by the caption beside it, as the box shows it, where Qt reads the
    // box's title.
    TAccessibleControl::SetCaption(hours_, timeLabel);
    v->addWidget(time);

    QGroupBox* itvl = NamedGroup("LogItvlGroupBox", this);
    auto* ih = new QHBoxLayout(itvl);
    auto* itvlLabel = new QLabel(itvl);
    itvlLabel->setObjectName("ItvlLabel");
    interval_ = new QComboBox(itvl);
    interval_->setObjectName("SelectLoggingItvlComboBox");
    for (const char* i : LoggingIntervals)
        interval_->addItem(i);
    interval_->setMaxVisibleItems(10);
    interval_->setCurrentIndex(0);
    ih->addWidget(itvlLabel, 1);
    ih->addWidget(interval_);
    TAccessibleControl::SetCaption(interval_, itvlLabel);
    v->addWidget(itvl);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OkButton");
    // Enter in the folder or a time box accepts, not the folder choice.
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName("CancelButton");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TLoggingSetupDlg::OkButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TLoggingSetupDlg::CancelButtonClick);
    resize(420, 230);

    ApplyTexts();
}

void TLoggingSetupDlg::showEvent(QShowEvent* event)
{
    FormShow();
        TWykDialog::showEvent(event);
}

void TLoggingSetupDlg::FormShow()
{
    const TKindFields f = FieldsOf(host_.IniFile(), LoggingMode);
    if (!f.Folder)
        return;
    folder_->setText(QString::fromStdString(*f.Folder));
    hours_->setText(QString::fromStdString(*f.Hours));
    interval_->setCurrentIndex(f.Interval->empty() ? 0 : interval_->findText(QString::fromStdString(*f.Interval)));
}

bool TLoggingSetupDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hours_ && event->type() == QEvent::FocusOut)
        SetLoggingTimeEditExit();
    // Enter does nothing in the hours box; what it takes is its validator's.
    if (watched == hours_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return TWykDialog::eventFilter(watched, event);
}

void TLoggingSetupDlg::SetLoggingTimeEditExit()
{
    const std::string text = hours_->text().toStdString();
    if (!text.empty() && !LoggingHoursValid(text))
        hours_->clear();
}

void TLoggingSetupDlg::BrowseButtonClick()
{
    std::string folder;
    if (AskFolder(GetMessageText(1799), folder))
        folder_->setText(QString::fromStdString(folder));
}

void TLoggingSetupDlg::OkButtonClick()
{
    SetLoggingTimeEditExit();
    if (folder_->text().isEmpty()) {
        ShowMessageBox(GetMessageText(1800), GetMessageText(1802), MB_OK | MB_ICONWARNING);
        return;
    }
    if (hours_->text().isEmpty()) {
        ShowMessageBox(GetMessageText(1801), GetMessageText(1802), MB_OK | MB_ICONWARNING);
        return;
    }
    TZUFIniFile& ini = host_.IniFile();
    const TKindFields f = FieldsOf(ini, LoggingMode);
    if (!f.Folder)
        return;
    *f.Folder = folder_->text().toStdString();
    *f.Hours = hours_->text().toStdString();
    // An interval box without a selection stores the first entry.
    *f.Interval = interval_->currentIndex() >= 0 ? interval_->currentText().toStdString() : LoggingIntervals[0];
    const TLoggingRun run = LoggingRunOf(*f.Hours, *f.Interval);
    // The head count as the launcher reads it to choose the head dialog.
    if (OnPrepareLogging)
        OnPrepareLogging(LoggingMode, DecimalOrZero(ini.CurrentModel.HeadCount), run);
    accept();
}

void TLoggingSetupDlg::CancelButtonClick()
{
    reject();
}

void SetLoggingSetupDlgTexts(TLoggingSetupDlg* dlg)
{
    ApplyTextRows(dlg, {
        {"", 1050},
        {"SaveDirGroupBox", 1051, 4}, {"LogTimeGroupBox", 1052, 4}, {"LogItvlGroupBox", 1053, 4},
        {"TimeLabel", 1054, 3}, {"ItvlLabel", 1055, 3}, {"BrowseButton", 1056, 3},
        {"CancelButton", 1057, 3},
    });
    ApplyFonts(dlg, {"OkButton"}, 3);
}

void TLoggingSetupDlg::SetTexts()
{
    SetLoggingSetupDlgTexts(this);
}
