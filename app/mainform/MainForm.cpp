#include "mainform/MainForm.h"

#include "common/TextSetter.h"
#include "dialogs/VersionDlg.h"
#include "lang/CharSet.h"
#include "lang/MessageText.h"
#include "settings/QtSettingsStore.h"
#include "settings/ZufIniFile.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

TMainForm* MainForm = nullptr;

namespace {

const TControlText kMainFormTexts[] = {
    {"Help1", 46, CharsetOnly},
    {"Ver1", 49, CharsetOnly},
};

}  // namespace

TMainForm::TMainForm(QWidget* parent, std::unique_ptr<TSettingsStore> store)
    : QMainWindow(parent), store_(std::move(store))
{
    setObjectName("MainForm");
    setWindowTitle("wykdesk");
    resize(1024, 700);

    QMenu* help = menuBar()->addMenu("Help");
    help->setObjectName("Help1");
    QAction* version = help->addAction("Version", this, &TMainForm::VersionClick);
    version->setObjectName("Ver1");
    auto* com = new QLabel(this);
    com->setObjectName("PE_COM_StatusBarPanel");
    statusBar()->addWidget(com);

    FormCreate();
}

TMainForm::~TMainForm()
{
    iniFile_.reset();  // writes the settings
    FreeMessageList();
}

void TMainForm::FormCreate()
{
    if (!store_)
        store_ = std::make_unique<TQtSettingsStore>();
    iniFile_ = std::make_unique<TZUFIniFile>(*store_);
    language_ = std::make_unique<TCharSet>(iniFile_->Language);
    iniFile_->Language = language_->LanguageName;
    LoadMessageGlobals(*language_);
    SetMainFormTexts();
}

void TMainForm::SetMainFormTexts()
{
    ApplyControlTexts(this, kMainFormTexts);
    // The link kind in the status bar.
    const int linkText = iniFile_->CommKind == "Serial" ? 115 : 116;
    findChild<QLabel*>("PE_COM_StatusBarPanel")->setText(QString::fromStdString(GetMessageText(linkText)));
}

void TMainForm::VersionClick()
{
    if (VersionDlg)
        VersionDlg->exec();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        emit FirstShown();
    }
}
