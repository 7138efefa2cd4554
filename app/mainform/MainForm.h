// The main window: owns the long-lived objects of the run, builds its header,
// side menu and tab area, keeps the selected printer model and the shared state
// through which the service functions, the pages and the transfers work together.
#pragma once

#include "common/CloseGate.h"
#include "common/FormOnDemand.h"
#include "dialogs/DialogOwner.h"
#include "mainform/FunctionMenuLayout.h"
#include "mainform/GuiControl.h"
#include "pages/ListFontChoice.h"
#include "models/GuiControlRecord.h"
#include "monitor/SysRptBinaryData.h"
#include "shell/WindowRules.h"
#include "transport/TransferContext.h"
#include "ui/BusyState.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <atomic>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTimer;
class QTreeWidget;
class TClickLabel;
class TTabNavigation;
class TTabPage;
class TPanel;
class TCharSet;
class TConfigDlg;
class TInstSubContFwSelDlg;
class TModelSwitchDlg;
class TLoggingSetupDlg;
class TPrinterModelListDlg;
class TSerialTagListDlg;
class TSettingsStore;
class TSecretStore;
class TMemberPassword;
class TZUFIniFile;
class TZUFFormatData;
class TBackupParamControl;
class TZUFParamData;
class TCommDlg;
class TCommJobRoutine;
class TTransferRoutine;
class TServiceContext;
class TMainReportHost;
class TTolvLinkage;
class TReportHost;
class THeaderTransferView;
class TMainInfoPageHost;
class TMainParamPageHost;
class TMainBoardCheckHost;
class TMainDialogHost;
class TParamRecordEditTabPage;
class TPrinterLinkDlg;
class TPrinterAccess;
class TPrinterAccessImpl;
class TProcessDispDlg;
class TServiceFunctionMenu;
class TMainErrorLogHost;
class TTransferSerialHost;
class Comm;

class TMainForm : public QMainWindow, public TDialogOwner {
    Q_OBJECT
    // The transfer state of the run, first so that the shared fields below
    // can refer to it: one state for the window, the services and the workers.
    TTransferContext comm_;

public:
    // store: where the settings live between runs; none means the user's own
    // settings file.
    explicit TMainForm(QWidget* parent = nullptr, TSettingsStore* store = nullptr);
    ~TMainForm() override;

    // ---- operations other parts call ----
    // Makes a model current; a name that is no known model selects "unknown".
    void SelectModel(const std::string& name);
    // false enters the busy state (menus and panels disabled), true leaves it.
    // The state is counted: the window is enabled again only when every false
    // has had its true (TBusyScope pairs them on every way out); a true with
    // no false open does nothing.
    void SetUiEnabled(bool enabled);
    // A close of the window waits for a function (true) or waits no more:
    // the header's processing text says so meanwhile.
    void ShowCloseWaiting(bool waiting);
    TBusyState& Busy() { return busy_; }
    // A function holds the window busy or a transfer runs: a close of the
    // window waits until neither is so.
    bool Working() const;
    // The processing notice is open (the header names what is being done).
    bool ProcessOpen();
    // Puts the window on the LAN link.
    void TftpSetup();
    // Rebuilds the side menu and the tab rows for the current model.
    void BuildFunctionMenu();
    // Empties parameter set 2.
    void ClearWorkParamSet();

    // The side-menu entry of base name (table of the function menu) runs fn
    // when its button or label is clicked. Exit closes the window until set.
    void SetMenuHandler(const QString& base, std::function<void()> fn);
    // Files dropped on the window go to fn (the active page's open), except
    // while a function works.
    void SetDropHandler(std::function<void(const QStringList&)> fn);

    // The colour of the current model, as the model colour panel shows it.
    QColor CurrentModelColour() const;
    // The owner of the dialogs: the window itself, its model colour, and the
    // dimming of small modal dialogs (grey panel and translucency on).
    QWidget* DialogParent() override { return this; }
    QColor ModelColour() override { return CurrentModelColour(); }
    void DimForDialog(bool dim) override;

    TZUFIniFile* IniFile() const { return iniFile_.get(); }
    // Parameter sets 1 to 6 and the record-format definition of the run.
    TZUFParamData* ParamSet(int n) const { return n >= 1 && n <= 6 ? paramSets_[static_cast<std::size_t>(n - 1)].get() : nullptr; }
    TZUFFormatData* FormatData() const { return formatData_.get(); }
    TBackupParamControl* BackupParamControl() const { return backupParamControl_.get(); }
    // Record-format definitions of the two compare sides (made by the compare page).
    std::unique_ptr<TZUFFormatData> CompareFormat1, CompareFormat2;
    // The dialogs the window opens, each made at its first use.
    TConfigDlg* ConfigDialog();
    TLoggingSetupDlg* LoggingSetupDialog();
    TSerialTagListDlg* SerialTagListDialog();
    TPrinterModelListDlg* PrinterModelListDialog();
    // The options dialog when it has been made, else nullptr.
    TConfigDlg* ConfigDialogIfMade() const;
    // Makes every dialog of the window and of its functions not made yet
    // (not the monitors), for a tool or test that looks at every form.
    void MakeDialogs();
    // What the logging set-up's OK starts (the live monitors' logging
    // dialogs prepare themselves); empty clears it.
    void SetLoggingPreparer(std::function<void(std::uint32_t kind, int headCount)> fn);
    // Made at their first use.
    TInstSubContFwSelDlg* InstSubContFwSelDialog();
    TModelSwitchDlg* ModelSwitchDialog();

    // ---- shared state (see the field table of the main window) ----
    // The linked printer's serial number and module ID and the action tag of
    // the next automatic backup are the service context's (Services()); the
    // boot image is the transfer context's boot-image buffer.
    // The transfer fields are the transfer context's own storage.
    int& LinkState = comm_.LinkKind;                        // -1 no link, 0 serial, 1 LAN
    std::atomic<std::uint8_t>& IdleFlag = comm_.TransferIdle;  // 1 while no transfer runs
    std::uint8_t& TransferFailureNotice = comm_.ShowTransferErrors;
    std::uint8_t& TimeoutResendPermission = comm_.RetryOnTimeout;
    std::string& TransferFileName = comm_.TransferFileName;
    std::string& PrinterErrorText = comm_.PrinterErrorText;
    std::string ProgramFolder;            // ends in a path separator
    std::string BackupFolder;
    std::string LogFolder;
    std::uint8_t CompareLayoutFlag = 1;
    std::uint8_t FullLayoutFlag = 1;
    std::uint8_t ScreenFillFlag = 0;
    // 1 when the setup data listed last holds the rotary unit of its model:
    // its rotary user types are listed as well.
    std::uint8_t RotaryUserTypeFlag = 0;
    // The record of the monitoring-information page (zero until it decodes a report).
    sysrpt_binary_data MonitoringInfoData{};
    int BackupJob = 0;
    int BackupResult = 0;
    // Put jobs 10, 11, 23 send it, get job 22 fills it.
    std::vector<std::uint8_t>& GeneralBuffer() { return comm_.Buffer(TJobBuffer::Transfer); }
    TWinRect SavedBounds;                     // shared by the three window switches; the frame's place

    // ---- transfers and printer services ----
    // Moves one printer file over the LAN link through the communication
    // dialog's job routine (hidden unless modal); result TTransferResult.
    int TransferFile(bool modal, const std::string& fileName, int progressMessageId, int job);
    TTransferContext& TransferComm() { return comm_; }
    TTransferRoutine& Transfer() { return *transfer_; }
    TCommDlg& CommDialog() { return *commDlg_; }
    // The printer information services of the run (settings, parameter set 2,
    // the transfer routine); their host is set by the side-menu functions.
    TServiceContext& Services() { return *services_; }
    // The window's report object (printer-information backup and packages).
    TTolvLinkage& TolvLinkage() { return *tolvLinkage_; }
    // What the report objects of the run ask of the window.
    TReportHost& ReportHost();
    // The linked printer as pages, dialogs and installs use it (over Services()).
    TPrinterAccess& Printer();
    // The serial link: the port object and the host of the serial jobs.
    Comm* SerialPort() const { return serialPort_.get(); }
    TTransferSerialHost* SerialHost() const { return serialHost_.get(); }
    // The printer link's dialog, made at its first use.
    TPrinterLinkDlg* PrinterLinkDialog();
    // The processing notice of a kind and its end: the one notice of the run
    // (ProcessDispDialog, made at the first notice), which holds the busy
    // state while it is open.
    void BeginProcess(int kind);
    void EndProcess();
    TProcessDispDlg* ProcessDispDialog();
    // The side-menu service functions and their function context (the
    // monitoring-source flag, the serial text and the head-rank state).
    TServiceFunctionMenu& ServiceMenu() const { return *serviceMenu_; }
    // The parameter pages and their view of the window.
    TParamRecordEditTabPage* ParamEditPage() const { return paramEditPage_; }
    std::unique_ptr<TZUFFormatData>& FormatDataSlot() { return formatData_; }
    // The tab-header mark of a parameter sub-page; the parameter tab is marked
    // while any of its sub-pages holds data. A caption whose mark goes takes
    // the colour of its tab's face at once.
    void SetPageMark(const char* page, bool hasData, QColor colour);
    // The mark of a tab of the page row ("RPL"): Tag 1 and the colour while
    // its page holds data, else the colour of the tab's face.
    void SetTabMark(const char* page, bool hasData, QColor colour);

    // ---- handlers of the menus and the header ----
    void CommOptionClick();
    // The side menu's Exit entry: the exit function (which asks first), or
    // a plain close while none is set.
    void ExitButtonClick();
    void SetJapClick() { ChangeLanguage("Japanese"); }
    void SetEngClick() { ChangeLanguage("English"); }
    void SetKorClick() { ChangeLanguage("Korean"); }
    void SetChiClick() { ChangeLanguage("Chinese"); }
    void Menu_Setup_FwrtcClick();
    void Menu_Setup_PrninfobuClick();
    void SerialTagListClick();
    // Backs the linked printer's information up into a .pie file and moves it
    // to a folder the engineer chooses.
    void GetPrinterInfoMenuClick();
    void Ver1Click();
    // Opens the member-service dialog (server host, login ID, password).
    void MemberServiceClick();
    // The member password of the service server for the run: in the user's
    // keyring, or in memory when the settings store was given from outside.
    TMemberPassword& MemberPassword();
    void MaximizeSpdBtnClick();
    void MainUnderPanelDblClick();
    void MainUnderPanelClick();
    void SplitMenuImageClick();
    void PrinterModelDropDownImageClick();

    // The available screen and taskbar rectangle (left, top, right, bottom) the
    // window-size switch works with; tests replace it.
    struct TScreenInfo {
        int Width = 0;
        int Height = 0;
        int BarLeft = 0, BarTop = 0, BarRight = 0, BarBottom = 0;
    };
    std::function<TScreenInfo()> ScreenInfo;

    // Shows the version dialog (set by the program entry).
    std::function<void()> ShowVersionDialog;

    // The serial settings changed (options dialog): the serial port takes them.
    void ApplySerialSettings() { emit SerialSettingsChanged(); }

    // Routes dropped files to the drop handler (nothing while a transfer runs).
    void HandleDroppedFiles(const QStringList& files);

    // ---- function menu, pages and navigation (FunctionMenu.cpp, PageSheets.cpp,
    //      ParamRecordList.cpp, PageOpen.cpp) ----
    // What the last BuildFunctionMenu computed for the current model.
    const TFunctionMenuLayout& MenuLayout() const { return *menuLayout_; }
    // The function a side-menu click starts, by what the entry starts for the
    // current model; an action without a handler does nothing.
    void SetMenuActionHandler(TMenuAction action, std::function<void()> fn);
    // The page object behind a tab code ("BPE", "ELR", ...). Registering a
    // page binds its shared tool-bar buttons to the handlers below (and puts
    // it in place of a page of the code not made yet).
    void SetPage(const QString& code, TTabPage* page);
    // The pages other than the parameter pages are made when their sheet first
    // shows, or here when code asks for one first: with their texts, the
    // current model's layout and their bindings, as if made at start.
    TTabPage* Page(const QString& code);
    // Makes every page not made yet, for a tool or test that looks at every page.
    void MakePages();
    // The tab code of the page that shows ("BPE" for the edit sub-page), and its page.
    QString ShownPageCode() const;
    TTabPage* ShownPage() { return Page(ShownPageCode()); }
    TGuiControl& GuiControl() { return guiControl_; }
    // The display font of the list pages' lists, by page.
    TListFontChoice& ListFonts() { return listFonts_; }
    // The font buttons of the list pages: the font choice of the page that shows;
    // Apply in the font dialog gives its font to that page's lists at once.
    void BP_SetFontButtonClick();
    void FontDialog1Apply(const QFont& font);
    TTabNavigation& Navigation() { return *navigation_; }

    // The monitor dialog of a monitoring-page button (Tag 0 ink system, 1 smart
    // chip, 2 heater system, 3 sensor), given the button's caption.
    void SetMonitorHandler(int tag, std::function<void(const QString&)> fn) { monitorHandlers_[tag] = std::move(fn); }
    static std::string GetFirmwareVersionText(unsigned seriesCode, const std::string& main, const std::string& sub);
    static std::string GetOperatingTimeText(const std::string& counters);

    void SetParamFileActions(int state);
    void SetRecordEditReadOnly(int mode);

    void LogAnalysisOpenButtonClick();
    void PanelInfoOpenButtonClick();
    void ErrorLogOpenButtonClick();
    void MonitoringOpenButtonClick();
    void RippleOpenButtonClick();
    // The shared tool-bar commands: the operation of the showing page, when
    // it offers it. Receive and save hold the busy state meanwhile; clear asks
    // first.
    void OpenButtonClick();
    void RecvButtonClick();
    void SaveButtonClick();
    void SendButtonClick();
    void EraseButtonClick();
    void ClearButtonClick();
    bool ParamEditShown() const;
    // A dropped file goes to the showing page; pos: the cursor in the window.
    void DropFileToPage(const QString& path, const QPoint& pos);
    void AutoModelSelectClick();
    // Starts the printer-link procedure that identifies the linked printer
    // (set by the printer-link dialog); none: the selection stops after the question.
    std::function<void()> StartPrinterLink;

signals:
    // Emitted once, when the window has been shown for the first time.
    void FirstShown();
    // Emitted at each model change, after the side menu and tabs are rebuilt.
    void ModelSelected(const QString& name);
    void SerialSettingsChanged();

protected:
    void showEvent(QShowEvent* event) override;
public:
    // The first showing lays the window out for the model before the window
    // computes its layout, so that the layout is worked out once.
    void setVisible(bool visible) override;
protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildForm();
    void BuildMenus();
    void BuildHeader(QWidget* parent);
    void BuildSideMenu(QWidget* parent);
    void BuildTabArea(QWidget* parent);
    void PlacePageSheets();
    void BuildFooter(QWidget* parent);
    QWidget* BuildTabRow(QWidget* parent, const char* prefix, bool paramRow);
    // The settings, the format data and the parameter sets: made before the
    // form, since the pages keep references to them from their construction.
    void BuildSettingsObjects();
    void BuildRunObjects();

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    // Where the client area stands inside the window's frame (0, 0 without one).
    QPoint FrameOffset() const;
    void ApplyUiEnabled(bool enabled);
    // A close asked for while the window was working, once it no longer is.

    void ChangeLanguage(const char* language);
    void ApplyLayoutMode(bool tabArea);
    int CompactClientHeight() const;
    void SetHeaderCompact(bool compact);
    void SetMaximiseButton(bool on);
    void BuildMenuPages();
    // A page made when first needed: its maker builds it into its sheet.
    using TPageMaker = std::function<TTabPage*(QWidget* sheet)>;
    void AddPage(const QString& code, TPageMaker make);
    TTabPage* MakePage(const QString& code);
    // The page of a code if it is made, without making it.
    TTabPage* MadePage(const QString& code) const;
    // The page of the sheet that shows, once it shows.
    void MakeShownPage();
    // A page lays itself out for the current model (its receive command
    // following the link state).
    void ApplyModelToPage(TTabPage& page);
    // The window caption and the Setup-menu entries of a tool row (3).
    void SetWindowTitle(int row);
    // Shows an entry whose button's Tag is 1 at top (then 28 further down)
    // with the next keyboard place; hides it otherwise.
    void PlaceMenuEntry(QWidget* button, QWidget* panel, int& tabOrder, int& top);
    void ApplyFunctionMenu(const TFunctionMenuLayout& layout);
    void ApplyEntryWording(const TMenuEntryLayout& entry);
    void LineUpTabs(const TFunctionMenuLayout& layout);
    bool RunOpenDialog(const QString& pageCode);
    void PaintTab(const char* prefix, const char* code, QColor face, QColor caption, bool selected);
    std::vector<int> ParamListWidths() const;
    TScreenInfo DefaultScreenInfo() const;
    void MenuClicked(const QString& base);
    void HeaderIconHover(const char* which);

    // Embedded members (constructed in order, destroyed in reverse)
    TGuiControlRecord guiControlRecord_;
    std::map<QString, std::function<void()>> menuHandlers_;
    std::function<void(const QStringList&)> dropHandler_;
    std::unique_ptr<TFunctionMenuLayout> menuLayout_;
    std::map<TMenuAction, std::function<void()>> actionHandlers_;
    std::map<QString, TTabPage*> pages_;
    std::map<QString, TPageMaker> pageMakers_;
    bool pageTextsSet_ = false;    // the window's texts are set: a page made later sets its own
    bool applyingLayout_ = false;  // the model's layout is being applied to every page
    std::map<int, std::function<void(const QString&)>> monitorHandlers_;
    TGuiControl guiControl_;
    TListFontChoice listFonts_;
    std::unique_ptr<TTabNavigation> navigation_;

    // Heap objects of the run (made by FormCreate, freed by FormDestroy)
    TSettingsStore* store_ = nullptr;
    std::unique_ptr<TSettingsStore> ownStore_;
    std::unique_ptr<TZUFIniFile> iniFile_;
    std::unique_ptr<TSecretStore> secretStore_;
    std::unique_ptr<TMemberPassword> memberPassword_;
    std::unique_ptr<TCharSet> charSet_;
    std::unique_ptr<TZUFFormatData> formatData_;
    std::unique_ptr<TBackupParamControl> backupParamControl_;
    std::array<std::unique_ptr<TZUFParamData>, 6> paramSets_;
    std::unique_ptr<TServiceContext> services_;
    std::unique_ptr<TMainReportHost> reportHost_;
    std::unique_ptr<TTolvLinkage> tolvLinkage_;
    std::unique_ptr<TPrinterAccessImpl> printer_;
    // The one communication dialog, its job routine and the transfer routine.
    TCommDlg* commDlg_ = nullptr;
    std::unique_ptr<TTransferRoutine> transfer_;
    std::unique_ptr<THeaderTransferView> headerView_;
    std::unique_ptr<Comm> serialPort_;
    std::unique_ptr<TTransferSerialHost> serialHost_;
    TFormOnDemand<TPrinterLinkDlg> printerLinkDlg_;
    std::unique_ptr<TMainParamPageHost> pageHost_;
    std::unique_ptr<TMainInfoPageHost> infoPageHost_;
    std::unique_ptr<TMainErrorLogHost> errorLogHost_;
    std::unique_ptr<TMainBoardCheckHost> boardCheckHost_;
    // What the window's own dialogs below see of it; it outlives them.
    std::unique_ptr<TMainDialogHost> dialogHost_;
    TParamRecordEditTabPage* paramEditPage_ = nullptr;
    std::map<std::string, bool> pageMarks_;
    TBusyState busy_{[this](bool enabled) { ApplyUiEnabled(enabled); }};
    // The control that held the focus when the window turned busy.
    QPointer<QWidget> busyFocus_;
    // A close while a function works waits for it (and cancels it).
    TCloseGate closeGate_{*this, [this](int) { close(); }, true, {}, [this](bool waiting) { ShowCloseWaiting(waiting); }};
    TFormOnDemand<TProcessDispDlg> processDispDlg_;
    std::unique_ptr<TServiceFunctionMenu> serviceMenu_;

    // The dialogs the window opens, made at their first use.
    TFormOnDemand<TConfigDlg> configDlg_;
    TFormOnDemand<TLoggingSetupDlg> loggingSetupDlg_;
    TFormOnDemand<TSerialTagListDlg> serialTagListDlg_;
    TFormOnDemand<TPrinterModelListDlg> printerModelListDlg_;
    TFormOnDemand<TInstSubContFwSelDlg> instSubContFwSelDlg_;
    TFormOnDemand<TModelSwitchDlg> modelSwitchDlg_;
    std::function<void(std::uint32_t kind, int headCount)> loggingPreparer_;

    bool shownOnce_ = false;
    bool firstShownSent_ = false;
    bool destroyed_ = false;

    // Controls used often
    QMenu* setup1_ = nullptr;
    QMenu* help1_ = nullptr;
    QMenu* file1_ = nullptr;
    QAction* fwrtc_ = nullptr;
    QAction* prninfobu_ = nullptr;
    TPanel* header_ = nullptr;
    TPanel* colourPanel_ = nullptr;
    TPanel* menuPanel_ = nullptr;
    TPanel* menuBase_ = nullptr;
    TPanel* tabPagePanel_ = nullptr;
    TPanel* underPanel_ = nullptr;
    QWidget* splitView_ = nullptr;
    TPanel* processPanel_ = nullptr;
    QWidget* processHostOpen_ = nullptr;
    QWidget* processHostClose_ = nullptr;
    TPanel* headerLeft_ = nullptr;
    QLabel* modelLabel_ = nullptr;
    QLabel* ipAddLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    QTabWidget* prPageControl_ = nullptr;
    // The page sheets wait beside their tab widgets until the run's objects
    // are built: the first tab a widget takes measures its caption, which
    // would wait for the font list the second thread is still reading.
    struct TUnplacedSheet {
        QTabWidget* Tabs;
        QWidget* Sheet;
        QString Label;
    };
    std::vector<TUnplacedSheet> unplacedSheets_;
    QTimer* prnInfoFileCheckTimer_ = nullptr;
    QColor modelColour_;
};

// The main window of the run (set by the program entry).
extern TMainForm* MainForm;
