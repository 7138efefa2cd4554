#include "mainform/MainForm.h"
#include "mainform/MainPanelEmulatorHost.h"

#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/EnterPress.h"
#include "common/PcHelpers.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "dialogs/CommDlg.h"
#include "dialogs/ConfigDlg.h"
#include "dialogs/InstSubContFwSelDlg.h"
#include "dialogs/LoggingSetupDlg.h"
#include "dialogs/ModelSwitchDlg.h"
#include "dialogs/PrinterLinkDlg.h"
#include "dialogs/PrinterModelListDlg.h"
#include "dialogs/ProcessDispDlg.h"
#include "dialogs/SerialTagListDlg.h"
#include "lang/CharSet.h"
#include "param/BackupParamControl.h"
#include "lang/MessageText.h"
#include "mainform/HeaderTransferView.h"
#include "mainform/MainDialogHost.h"
#include "mainform/MainFormTexts.h"
#include "mainform/MainErrorLogHost.h"
#include "mainform/MainBoardCheckHost.h"
#include "mainform/MainInfoPageHost.h"
#include "mainform/MainParamPageHost.h"
#include "mainform/MainReportHost.h"
#include "mainform/ServiceFunctionMenu.h"
#include "report/TolvLinkage.h"
#include "pages/ParamListView.h"
#include "pages/ParamRecordEditTabPage.h"
#include "serial/Comm.h"
#include "services/PrinterAccessImpl.h"
#include "services/ServiceContext.h"
#include "transport/ArpCache.h"
#include "transport/TransferRoutine.h"
#include "transport/serial/TransferSerialHost.h"
#include "mainform/TabNavigation.h"
#include "models/PrinterInfoRecord.h"
#include "pages/TabPageControl.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "settings/MemberPassword.h"
#include "settings/QtSettingsStore.h"
#include "settings/SecretStore.h"
#include "settings/ZufIniFile.h"
#include "shell/ShellTables.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

TMainForm* MainForm = nullptr;

namespace {

constexpr int FullWidth = 1200;
constexpr int FullHeight = 730;
constexpr int MenuWidth = 280;
// The header's text while a close waits for a function.
enum : int { MSG_CLOSE_WAITS_FOR_TRANSFER = 1993 };

// Window states as the settings keep them.
enum : int { StateNormal = 0, StateMinimised = 1, StateMaximised = 2 };

} // namespace

TMainForm::TMainForm(QWidget* parent, TSettingsStore* store)
    : QMainWindow(parent), store_(store),
      printerLinkDlg_([this] { return std::make_unique<TPrinterLinkDlg>(*services_, this); }),
      dialogHost_(std::make_unique<TMainDialogHost>(*this)),
      processDispDlg_([this] { return std::make_unique<TProcessDispDlg>(this, *dialogHost_); }),
      configDlg_([this] {
          auto dlg = std::make_unique<TConfigDlg>(this, *dialogHost_);
          // The options dialog's automatic model selection starts the printer link.
          dlg->OnAutoModelSelect = [this] {
              ::ClearArpCache();
              if (StartPrinterLink)
                  StartPrinterLink();
          };
          return dlg;
      }),
      loggingSetupDlg_([this] {
          auto dlg = std::make_unique<TLoggingSetupDlg>(this, *dialogHost_);
          dlg->OnPrepareLogging = [this](std::uint32_t kind, int headCount, const TLoggingRun&) {
              if (loggingPreparer_)
                  loggingPreparer_(kind, headCount);
          };
          return dlg;
      }),
      serialTagListDlg_([this] { return std::make_unique<TSerialTagListDlg>(this, *dialogHost_); }),
      printerModelListDlg_([this] { return std::make_unique<TPrinterModelListDlg>(this, *dialogHost_); }),
      instSubContFwSelDlg_([this] { return std::make_unique<TInstSubContFwSelDlg>(this); }),
      modelSwitchDlg_([this] { return std::make_unique<TModelSwitchDlg>(this); })
{
    if (!store_) {
        ownStore_ = std::make_unique<TQtSettingsStore>();
        store_ = ownStore_.get();
    }
    setObjectName("MainForm");
    BuildSettingsObjects();
    BuildForm();
    BuildMenuPages();
    new TTabPageControl(this);  // focus and sizes on each change of the shown page
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    ProgramFolder = QDir::toNativeSeparators(dir + "/").toStdString();
    TimeoutResendPermission = 1;
    CompareLayoutFlag = 1;
    ScreenInfo = [this] { return DefaultScreenInfo(); };
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

// ---------------------------------------------------------------- start-up

void TMainForm::FormCreate()
{
    // Working folders below the user's data folder, with every missing level
    // above them (a fresh account has none); what the tool makes there holds
    // printer data and is the user's alone. A folder that cannot be made is
    // reported by the save that needs it.
    const std::filesystem::path appData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    const std::filesystem::path product = appData / "Orvik" / "wykdesk";
    BackupFolder = (product / "Backup Files").string();
    LogFolder = (product / "Log").string();
    for (const std::string& folder : {BackupFolder, LogFolder}) {
        std::error_code ignored;
        MakeFolder(folder, true, ignored);
    }

    TZUFIniFile& ini = *iniFile_;
    charSet_ = std::make_unique<TCharSet>(ini.Language);
    ini.Language = charSet_->LanguageName;

    LoadMessageGlobals(*charSet_);
    SetMainFormFonts(this);
    BuildRunObjects();
    // Enter presses a focused button of the window as Space does (the pages
    // made later get the same when they are made).
    TEnterPress::Install(this);
    PlacePageSheets();
    SetMainFormTexts(this);
    for (const auto& [code, page] : pages_)
        page->SetTexts();
    pageTextsSet_ = true;
    TAccessibleControl::NameByCaptions(this);

    findChild<QWidget*>("MainMenu_SamplePanel")->hide();
    pageControl1_->setTabVisible(pageControl1_->indexOf(findChild<QWidget*>("TabSheet6")), false);
    if (auto* logo = findChild<QLabel*>("OV_StbLogo_Image"))
        setWindowIcon(QIcon(logo->pixmap()));
    findChild<QWidget*>("OV_StbLogo_Image")->show();
    findChild<QWidget*>("QN_StbLogo_Image")->hide();
    findChild<QWidget*>("TW_StbLogo_Image")->hide();
    ipAddLabel_->setText(QString::fromStdString(ini.IpAddress));
    tabPagePanel_->hide();

    resize(FullWidth, FullHeight);
    int top = y(), left = x();
    const TScreenInfo screen = ScreenInfo();
    ApplyStoredPosition(ini.Top, ini.Left, screen.Width, screen.Height, top, left);
    move(left, top);
    if (ini.State == StateMaximised)
        setWindowState(Qt::WindowMaximized);
    else if (ini.State == StateMinimised)
        setWindowState(Qt::WindowMinimized);

    // The record list keeps its column widths and sort state between runs.
    TParamListView* list = paramEditPage_->ListView();
    std::vector<int> widths;
    if (ParseColumnWidths(ini.ColSize, static_cast<std::size_t>(list->ColumnCount()), widths))
        for (int i = 0; i < static_cast<int>(widths.size()); ++i)
            list->setColumnWidth(i, widths[static_cast<std::size_t>(i)]);
    list->SortState = ini.SortState >= 0 && ini.SortState <= 2 ? ini.SortState : 2;
    list->ColumnToSort = list->LastSortColumn = ini.ColumnToSort;
    if (auto* status = findChild<QLabel*>("PE_SRT_StatusBarPanel"))
        status->setText(list->SortStatusText());
    menuPanel_->setFixedWidth(MenuWidth);

    if (!ini.CFGPass.empty())
        for (const char* n : {"PC_ModelComboBox_Prm1", "PC_ModelComboBox_Prm2", "CfgSelectCmbBox"})
            if (auto* w = findChild<QWidget*>(n))
                w->setEnabled(true);

    LinkState = 1;
    TftpSetup();
    ApplySerialSettings();

    fwrtc_->setChecked(ini.RtcSetAuto);
    prninfobu_->setChecked(ini.PriInfoBuAuto);

    SetWindowTitle(3);

    modelLabel_->setText(QString::fromStdString(ini.FileName));
    statusLabel_->clear();
    FullLayoutFlag = 1;
    IdleFlag = 1;

    findChild<QLabel*>("Main_SerialLabel")->setText("-");
    findChild<QLabel*>("Main_FwVerLabel")->setText("-");

    // The options dialog's start work; it and the other dialogs of the window
    // are made at their first use.
    TConfigDlg::SetStartLanTarget(ini);
    // The side-menu functions bind their entries over the run's objects.
    serviceMenu_ = std::make_unique<TServiceFunctionMenu>(*this);
    InstallPanelEmulator(*this);
}

TPrinterLinkDlg* TMainForm::PrinterLinkDialog()
{
    return &printerLinkDlg_.Get();
}

TProcessDispDlg* TMainForm::ProcessDispDialog()
{
    return &processDispDlg_.Get();
}

TConfigDlg* TMainForm::ConfigDialog()
{
    return &configDlg_.Get();
}

TConfigDlg* TMainForm::ConfigDialogIfMade() const
{
    return configDlg_.IfMade();
}

TLoggingSetupDlg* TMainForm::LoggingSetupDialog()
{
    return &loggingSetupDlg_.Get();
}

TSerialTagListDlg* TMainForm::SerialTagListDialog()
{
    return &serialTagListDlg_.Get();
}

TPrinterModelListDlg* TMainForm::PrinterModelListDialog()
{
    return &printerModelListDlg_.Get();
}

TInstSubContFwSelDlg* TMainForm::InstSubContFwSelDialog()
{
    return &instSubContFwSelDlg_.Get();
}

TModelSwitchDlg* TMainForm::ModelSwitchDialog()
{
    return &modelSwitchDlg_.Get();
}

void TMainForm::MakeDialogs()
{
    ConfigDialog();
    InstSubContFwSelDialog();
    ModelSwitchDialog();
    paramEditPage_->RecordDialog();
    paramEditPage_->NvramDialog();
    LoggingSetupDialog();
    SerialTagListDialog();
    PrinterModelListDialog();
    PrinterLinkDialog();
    ProcessDispDialog();
    ServiceMenu().MakeDialogs();
}

void TMainForm::SetLoggingPreparer(std::function<void(std::uint32_t kind, int headCount)> fn)
{
    loggingPreparer_ = std::move(fn);
}

void TMainForm::SetWindowTitle(int row)
{
    // Row 3 is the only row of this tool: the specialist's caption and the
    // Setup-menu entries that row offers.
    (void)row;
    LinkState = 1;
    setWindowTitle(QString("WYK for Specialist v") + WYK_VERSION);
    fwrtc_->setVisible(true);
    prninfobu_->setVisible(true);
    findChild<QAction*>("SerialTagList")->setVisible(true);
    findChild<QAction*>("AutoModelSelect")->setVisible(true);
    setAcceptDrops(true);
}

void TMainForm::setVisible(bool visible)
{
    if (visible && !shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
    QMainWindow::setVisible(visible);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!firstShownSent_) {
        firstShownSent_ = true;
        emit FirstShown();
    }
}

void TMainForm::FormShow()
{
    prnInfoFileCheckTimer_->start();
    if (auto* erase = findChild<QWidget*>("EraseButton"))
        erase->setEnabled(true);
    const std::string name = iniFile_->FileName;
    SelectModel(name.empty() ? std::string("unknown") : name);
}

// ---------------------------------------------------------------- close

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A transfer waits for its worker by servicing the window's events, and
    // the worker for those events: closing under it would end the run with
    // both waiting for good. A close while any function works cancels it and
    // takes effect once it has returned. A busy hold alone does not stop it.
    int result = 0;
    if (closeGate_.Defer(result)) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

bool TMainForm::Working() const
{
    return busy_.Busy() || comm_.TransferIdle.load() == 0;
}

bool TMainForm::ProcessOpen()
{
    return processDispDlg_.Get().ProcessOpen();
}

std::vector<int> TMainForm::ParamListWidths() const
{
    std::vector<int> widths;
    const TParamListView* list = paramEditPage_->ListView();
    for (int i = 0; i < list->ColumnCount(); ++i)
        widths.push_back(list->columnWidth(i));
    return widths;
}

void TMainForm::FormClose()
{
    TZUFIniFile& ini = *iniFile_;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    // The place is the frame's, as the start moves the frame there; the
    // normal rectangle is the client's, inside the frame.
    const QPoint frame = normal.topLeft() - FrameOffset();
    ini.Top = frame.y();
    ini.Left = frame.x();
    ini.Width = normal.width();
    ini.Height = normal.height();
    ini.State = static_cast<std::uint8_t>(
        isMaximized() ? StateMaximised : isMinimized() ? StateMinimised : StateNormal);
    ini.SortState = paramEditPage_->ListView()->SortState;
    ini.ColumnToSort = paramEditPage_->ListView()->ColumnToSort;
    ini.ColSize = JoinColumnWidths(ParamListWidths());
}

void TMainForm::FormDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    prnInfoFileCheckTimer_->stop();
    // The side-menu functions work over the service context: they go first.
    serviceMenu_.reset();
    // The serial link goes before its port and host; the job buffers go back
    // to the transfer context's own before the parameter sets are freed.
    InstallSerialLink(nullptr);
    serialHost_.reset();
    serialPort_.reset();
    comm_.BindBuffer(TJobBuffer::ParamSet1, nullptr);
    comm_.BindBuffer(TJobBuffer::ParamSet2, nullptr);
    comm_.View = nullptr;
    printer_.reset();
    services_.reset();
    paramSets_[0].reset();
    paramSets_[1].reset();
    // Freeing the settings object writes every setting back.
    iniFile_.reset();
    formatData_.reset();
    paramSets_[2].reset();
    paramSets_[4].reset();
    paramSets_[5].reset();
    CompareFormat1.reset();
    CompareFormat2.reset();
    paramSets_[3].reset();
    FreeMessageList();
}

// ---------------------------------------------------------------- drops

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptDrops() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    event->acceptProposedAction();
    HandleDroppedFiles(files);
}

void TMainForm::HandleDroppedFiles(const QStringList& files)
{
    // A drop while a function works (a transfer, or the waits between its
    // transfers) would touch the buffers and the pages the function fills.
    if (Working() || files.isEmpty() || !dropHandler_)
        return;
    dropHandler_(files);
}

void TMainForm::SetDropHandler(std::function<void(const QStringList&)> fn)
{
    dropHandler_ = std::move(fn);
}

void TMainForm::ClearWorkParamSet()
{
    if (!paramSets_[1])
        return;
    paramSets_[1]->Image.clear();
    paramSets_[1]->Records.clear();
}

// ---------------------------------------------------------------- model and busy state

QColor TMainForm::CurrentModelColour() const
{
    return modelColour_.isValid() ? modelColour_ : RgbColour(::ModelColour(0));
}

void TMainForm::SelectModel(const std::string& name)
{
    TZUFIniFile& ini = *iniFile_;
    ini.FileName = name;
    ini.CurrentModelName = name;
    // A name outside the model map takes an empty record without adding the
    // name to the map.
    const auto found = ini.ModelMap.find(name);
    ini.CurrentModel = found != ini.ModelMap.end() ? found->second : TModelData{};
    SetFontColour(modelLabel_, QColor(0xF0, 0xF0, 0xF0));

    if (FindModelDefine(name)) {
        modelLabel_->setText(QString::fromStdString(name));
        modelColour_ = RgbColour(::ModelColour(ini.CurrentModel.ColorIndex));
        colourPanel_->SetColour(modelColour_);
        BuildFunctionMenu();
        emit ModelSelected(QString::fromStdString(name));
        return;
    }
    modelLabel_->setText("-");
    SelectModel("unknown");
}

void TMainForm::ShowCloseWaiting(bool waiting)
{
    auto* label = findChild<QLabel*>("ProcessLabel");
    if (!label)
        return;
    // The function's own notice ends meanwhile or after: the text goes with
    // the wait where nothing else has replaced it.
    const QString text = MessageQText(MSG_CLOSE_WAITS_FOR_TRANSFER);
    if (waiting) {
        // Whole in every language: on two lines where one is too short.
        label->setWordWrap(true);
        label->setText(text);
        label->setVisible(true);
        label->repaint();
    } else if (label->text() == text) {
        label->clear();
        label->setWordWrap(false);
    }
}

void TMainForm::SetUiEnabled(bool enabled)
{
    if (enabled)
        busy_.Leave();
    else
        busy_.Enter();
}

void TMainForm::ApplyUiEnabled(bool enabled)
{
    // Disabled, the control that started the work (a side-menu entry, a
    // page's button) loses the focus; it gets it back when the window is
    // usable again and its dialogs are closed, unless the work gave the focus
    // to another control of the window meanwhile. It is the window's own
    // focus, which the window keeps while another window is active (a
    // question the work asked before it turned the window busy).
    if (!enabled)
        busyFocus_ = focusWidget();
    setup1_->menuAction()->setEnabled(enabled);
    help1_->menuAction()->setEnabled(enabled);
    header_->setEnabled(enabled);
    menuBase_->setEnabled(enabled);
    tabPagePanel_->setEnabled(enabled);
    // The job's cancel control, which Tab reaches while the window is busy,
    // has nothing left to cancel.
    QWidget* focus = focusWidget();
    const bool free = !focus || focus->objectName() == QLatin1String("CommCancelLabel");
    if (enabled && busyFocus_ && free && busyFocus_->isVisible() && busyFocus_->isEnabled())
        busyFocus_->setFocus(Qt::OtherFocusReason);
}

void TMainForm::TftpSetup()
{
    if (auto* com = findChild<QLabel*>("PE_COM_StatusBarPanel"))
        com->setText(MessageQText(116));
    LinkState = 1;
    iniFile_->CommKind = "TFTP";
}

// ---------------------------------------------------------------- side menu and tabs

void TMainForm::SetMenuHandler(const QString& base, std::function<void()> fn)
{
    menuHandlers_[base] = std::move(fn);
}

void TMainForm::MenuClicked(const QString& base)
{
    // What the entry starts for the current model comes first.
    if (const TMenuEntryLayout* entry = menuLayout_ ? menuLayout_->Entry(base.toStdString()) : nullptr) {
        const auto action = actionHandlers_.find(entry->Action);
        if (action != actionHandlers_.end() && action->second) {
            action->second();
            return;
        }
    }
    const auto it = menuHandlers_.find(base);
    if (it != menuHandlers_.end() && it->second) {
        it->second();
        return;
    }
    if (base == "Exit")
        ExitButtonClick();
}

void TMainForm::ExitButtonClick()
{
    // The exit function asks first; until it is set the entry just closes.
    const auto it = actionHandlers_.find(TMenuAction::Exit);
    if (it != actionHandlers_.end() && it->second)
        it->second();
    else
        close();
}

int TMainForm::CompactClientHeight() const
{
    int h = 0;
    for (const char* n : {"ModelImgColorPanel", "MainHeaderPanel", "MainMenu_SepPanel", "MainMenu_ProcessPanel",
                          "MainMenu_BasePanel", "MainUnderPanel"})
        h += findChild<QWidget*>(n)->height();
    if (auto* sample = findChild<QWidget*>("MainMenu_SamplePanel"); sample && sample->isVisibleTo(this))
        h += sample->height();
    return h + menuBar()->sizeHint().height();
}

void TMainForm::SetMaximiseButton(bool on)
{
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == on)
        return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, on);
    if (visible)
        show();
}

void TMainForm::SetHeaderCompact(bool compact)
{
    // At 280 pixels the header keeps the model label and the three icons.
    for (const char* n : {"MainHeaderInfoPanel", "ToolNameHeaderLabel", "OV_StbLogo_Image"})
        if (auto* w = findChild<QWidget*>(n))
            w->setVisible(!compact);
    if (auto* v = findChild<QWidget*>("VersionUnderLabel"))
        v->setVisible(!compact);
}

void TMainForm::ApplyLayoutMode(bool tabArea)
{
    SetHeaderCompact(!tabArea);
    if (tabArea) {
        tabPagePanel_->show();
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(FullWidth, FullHeight);
        SetMaximiseButton(true);
        setAcceptDrops(true);
        menuPanel_->setFixedWidth(MenuWidth);
        return;
    }
    tabPagePanel_->hide();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (isMaximized())
        showNormal();
    resize(MenuWidth, CompactClientHeight());
    setFixedSize(size());
    SetMaximiseButton(false);
    setAcceptDrops(false);
    menuPanel_->setFixedWidth(MenuWidth);
}

void TMainForm::DimForDialog(bool dim)
{
    colourPanel_->SetColour(dim ? QColor(0x70, 0x70, 0x70) : CurrentModelColour());
    setWindowOpacity(dim ? 192.0 / 255.0 : 1.0);
}

// ---------------------------------------------------------------- menu commands

void TMainForm::ChangeLanguage(const char* language)
{
    if (ShowMessageBox(GetMessageText(1224), GetMessageText(1363), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    iniFile_->Language = language;
    close();
}

void TMainForm::Menu_Setup_FwrtcClick()
{
    // The menu has already toggled the mark; the setting follows it.
    iniFile_->RtcSetAuto = fwrtc_->isChecked();
}

void TMainForm::Menu_Setup_PrninfobuClick()
{
    iniFile_->PriInfoBuAuto = prninfobu_->isChecked();
}

TMainForm::TScreenInfo TMainForm::DefaultScreenInfo() const
{
    TScreenInfo info;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return info;
    const QRect full = screen->geometry();
    const QRect avail = screen->availableGeometry();
    info.Width = full.width();
    info.Height = full.height();
    // The taskbar is the strip of the screen outside the available area.
    if (avail.top() > full.top())
        info = {info.Width, info.Height, 0, 0, full.width(), avail.top() - full.top()};
    else if (avail.bottom() < full.bottom())
        info = {info.Width, info.Height, 0, avail.bottom() + 1 - full.top(), full.width(), full.height()};
    else if (avail.left() > full.left())
        info = {info.Width, info.Height, 0, 0, avail.left() - full.left(), full.height()};
    else if (avail.right() < full.right())
        info = {info.Width, info.Height, avail.right() + 1 - full.left(), 0, full.width(), full.height()};
    else
        info = {info.Width, info.Height, 0, full.height(), full.width(), full.height()};
    return info;
}

void TMainForm::MaximizeSpdBtnClick()
{
    // The saved place is the frame's, the saved size the client's.
    if (ScreenFillFlag == 1) {
        const QPoint client = QPoint(SavedBounds.Left, SavedBounds.Top) + FrameOffset();
        setGeometry(client.x(), client.y(), SavedBounds.Width, SavedBounds.Height);
        ScreenFillFlag = 0;
        return;
    }
    SavedBounds = {frameGeometry().top(), frameGeometry().left(), width(), height()};
    const TScreenInfo s = ScreenInfo();
    TWinRect bounds;
    if (ScreenFillBounds(s.Width, s.Height, s.BarLeft, s.BarTop, s.BarRight, s.BarBottom, bounds))
        setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    ScreenFillFlag = 1;
}

QPoint TMainForm::FrameOffset() const
{
    // Reading the frame's place asks the platform for the frame as it is now,
    // so that a client place set next is put inside that frame.
    return geometry().topLeft() - frameGeometry().topLeft();
}

void TMainForm::MainUnderPanelDblClick()
{
    if (!splitView_->isVisibleTo(this))
        return;
    if (FullLayoutFlag == 1) {
        SavedBounds.Width = width();
        SavedBounds.Height = height();
        SetHeaderCompact(true);
        tabPagePanel_->hide();
        // The layouts give up the page panel's width before the window shrinks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(MenuWidth, CompactClientHeight());
        setFixedSize(size());
        SetMaximiseButton(false);
        setAcceptDrops(false);
        menuPanel_->setFixedWidth(MenuWidth);
        FullLayoutFlag = 0;
        return;
    }
    menuPanel_->setFixedWidth(MenuWidth);
    SetHeaderCompact(false);
    tabPagePanel_->show();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(FullWidth, FullHeight);
    setMinimumSize(FullWidth, FullHeight);
    setAcceptDrops(true);
    FullLayoutFlag = 1;
}

void TMainForm::MainUnderPanelClick()
{
    if (width() == 288) {
        resize(SavedBounds.Width, height());
        return;
    }
    SavedBounds.Width = width();
    resize(288, height());
}

void TMainForm::SplitMenuImageClick()
{
    auto* split = findChild<QToolButton*>("SplitMenuDummyButton");
    if (width() == MenuWidth) {
        if (split)
            split->setChecked(splitView_->isVisibleTo(this));  // the press changed nothing
        return;
    }
    const bool open = splitView_->isVisibleTo(this);
    splitView_->setVisible(!open);
    if (split)
        split->setChecked(!open);
    QWidget* host = open ? processHostClose_ : processHostOpen_;
    host->layout()->addWidget(processPanel_);
    processHostClose_->setVisible(open);
    // Tab reaches the job's cancel control where it stands: in the header
    // after the model's name, else at the top of the side menu after the
    // header's icons.
    if (auto* cancel = findChild<QWidget*>("CommCancelLabel"))
        if (QWidget* before = findChild<QWidget*>(open ? "PModelLabel" : "FormSizeSwDummyLabel"))
            setTabOrder(before, cancel);
    if (auto* lamp = findChild<QWidget*>("ProcessShape"))
        if (auto* sts = findChild<QWidget*>("MMPP_CommStsPanel"))
            lamp->move(lamp->x(), (sts->height() - lamp->height()) / 2);
}

void TMainForm::CommOptionClick()
{
    ConfigDialog()->exec();
}

void TMainForm::SerialTagListClick()
{
    SerialTagListDialog()->exec();
}

void TMainForm::Ver1Click()
{
    if (ShowVersionDialog)
        ShowVersionDialog();
}

void TMainForm::PrinterModelDropDownImageClick()
{
    const QPoint bottomLeft = modelLabel_->mapToGlobal(QPoint(0, modelLabel_->height()));
    TPrinterModelListDlg* models = PrinterModelListDialog();
    models->move(bottomLeft);
    models->resize(modelLabel_->width(), 400);
    models->exec();
}
