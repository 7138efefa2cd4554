// The main window's form: menus, header, side menu, tab area and footer, every
// control under its own name.
#include "mainform/MainForm.h"

#include "listup/loganalysis/LogAnalysisPageOps.h"

#include "common/AccessibleControl.h"
#include "common/CaptionRoom.h"
#include "common/ClickLabel.h"
#include "common/FileDlgInfo.h"
#include "common/FocusMark.h"
#include "listup/setup/SetupPageOps.h"
#include "mainform/MenuEntryLabel.h"
#include "common/Panel.h"
#include "common/PixmapOnShow.h"
#include "common/ShellIcons.h"
#include "shell/ShellTables.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>

namespace {

const QColor HeaderColour(0x25, 0x22, 0x21);
const QColor MenuHoverColour(0x35, 0x30, 0x2F);
const QColor ParamRowColour(0x4B, 0x45, 0x43);
const QColor PageColour(0xF0, 0xF0, 0xF0);

constexpr int HeaderHeight = 56;
constexpr int ColourBarHeight = 5;
constexpr int SepHeight = 6;
constexpr int ProcessHeight = 58;
constexpr int UnderHeight = 28;
constexpr int TabRowHeight = 30;

QLabel* NamedLabel(const QString& name, QWidget* parent, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel* ImageLabel(const QString& name, QWidget* parent, const QPixmap& pm)
{
    auto* l = NamedLabel(name, parent);
    l->setPixmap(pm);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// An image label whose picture is drawn when the label first shows.
QLabel* ImageLabelWhenShown(const QString& name, QWidget* parent, std::function<QPixmap()> draw)
{
    auto* l = NamedLabel(name, parent);
    l->setAlignment(Qt::AlignCenter);
    TPixmapOnShow::Install(l, std::move(draw));
    return l;
}

QAction* NamedAction(const QString& name, QMenu* menu, const QString& text,
                     const QKeySequence& shortcut = {})
{
    auto* a = new QAction(text, menu);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    menu->addAction(a);
    return a;
}

} // namespace

void TMainForm::BuildForm()
{
    BuildMenus();

    auto* central = new QWidget(this);
    central->setObjectName("MainClientPanel");
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    BuildHeader(central);
    v->addWidget(header_);
    colourPanel_ = new TPanel("ModelImgColorPanel", central, RgbColour(::ModelColour(0)));
    colourPanel_->setFixedHeight(ColourBarHeight);
    v->addWidget(colourPanel_);

    auto* body = new QWidget(central);
    body->setObjectName("MainBodyPanel");
    auto* h = new QHBoxLayout(body);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    BuildSideMenu(body);
    h->addWidget(splitView_);
    BuildTabArea(body);
    h->addWidget(tabPagePanel_, 1);
    v->addWidget(body, 1);

    BuildFooter(central);
    v->addWidget(underPanel_);
    setCentralWidget(central);

    // The file dialogs of the window: their titles come from the text setter.
    for (const char* name : {"OpenDialog1", "M_FirmOpenDlg", "H_FirmOpenDlg", "BH_FirmOpenDlg",
                             "PrmOpenDlg", "PrmSaveDlg", "ErrlogSaveDlg", "SaveAdjPrmListDlg", "GtApkOpenDlg",
                             "GtCtlOpenDlg", "GtScbOpenDlg"})
        new TFileDlgInfo(name, this);
    new TFileDlgInfo("SaveSetupListDlg", this, kSetupListFilter, "txt");
    new TFileDlgInfo("SetupInfoSaveDlg", this, kSetupInfoFileFilter, "txt");
    new TFileDlgInfo("SaveDialog1", this, "Error data file(*.err)|*.err", "err");
    new TFileDlgInfo("SaveErrorLogDlg", this, "Error log text file(*.txt)|*.txt", "txt");
    // The log-analysis export: its title stays Japanese in every language.
    auto* logSave = new TFileDlgInfo("SaveFwVupLogDlg", this, kLogExportFilter, "txt");
    logSave->Title = QString::fromUtf8(kLogExportTitle);

    prnInfoFileCheckTimer_ = new QTimer(this);
    prnInfoFileCheckTimer_->setObjectName("PrnInfoFileCheckTimer");
    prnInfoFileCheckTimer_->setInterval(1000);
}

void TMainForm::BuildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    file1_ = bar->addMenu("&File");
    file1_->setObjectName("File1");
    for (const char* n : {"New1", "Open1", "Save1", "SaveAs1"})
        NamedAction(n, file1_, n);
    file1_->addSeparator();
    NamedAction("Exit1", file1_, "Exit");
    file1_->menuAction()->setVisible(false);

    // The menus' captions and their access keys are the language file's,
    // which the text setter gives them, so that each key is chosen in one
    // place against the keys of the pages.
    setup1_ = bar->addMenu("Setup");
    setup1_->setObjectName("Setup1");
    connect(NamedAction("Option1", setup1_, "Option", QKeySequence("Ctrl+O")), &QAction::triggered,
            this, &TMainForm::CommOptionClick);
    connect(NamedAction("MemberService1", setup1_, "Member service..."), &QAction::triggered, this,
            &TMainForm::MemberServiceClick);
    setup1_->addSeparator();
    QMenu* lang = setup1_->addMenu("Language");
    lang->setObjectName("Lang1");
    connect(NamedAction("SetJap", lang, "Japanese"), &QAction::triggered, this, &TMainForm::SetJapClick);
    connect(NamedAction("SetEng", lang, "English"), &QAction::triggered, this, &TMainForm::SetEngClick);
    connect(NamedAction("SetKor", lang, "Korean(&K)"), &QAction::triggered, this, &TMainForm::SetKorClick);
    connect(NamedAction("SetChi", lang, "Chinese(&C)"), &QAction::triggered, this, &TMainForm::SetChiClick);
    setup1_->addSeparator();
    fwrtc_ = NamedAction("Menu_Setup_Fwrtc", setup1_,
                         QString::fromUtf8("メインF/W更新時にRTCを自動設定する(&F)"));
    fwrtc_->setCheckable(true);
    fwrtc_->setVisible(false);
    connect(fwrtc_, &QAction::triggered, this, &TMainForm::Menu_Setup_FwrtcClick);
    prninfobu_ = NamedAction("Menu_Setup_Prninfobu", setup1_,
                             QString::fromUtf8("プリンタ情報を自動でバックアップする(&B)"));
    prninfobu_->setCheckable(true);
    prninfobu_->setVisible(false);
    connect(prninfobu_, &QAction::triggered, this, &TMainForm::Menu_Setup_PrninfobuClick);
    setup1_->addSeparator();
    QAction* autoSel = NamedAction("AutoModelSelect", setup1_, "Auto model select",
                                   QKeySequence("Ctrl+Alt+P"));
    autoSel->setVisible(false);
    // Link-kind entries, kept hidden: the window always works over the LAN link.
    QMenu* comm = setup1_->addMenu("Communication");
    comm->setObjectName("CommChg1");
    NamedAction("TypeSerial", comm, "Serial");
    NamedAction("TypeTftp", comm, "TFTP");
    comm->menuAction()->setVisible(false);

    QMenu* func = bar->addMenu("Function");
    func->setObjectName("Function1");
    connect(NamedAction("GetPrinterInfoMenu", func, "Printer information"), &QAction::triggered, this,
            &TMainForm::GetPrinterInfoMenuClick);
    // A caption source of the model conversion, never offered.
    NamedAction("KX533CtoKX533", func, "Model conversion(&C)")->setVisible(false);

    help1_ = bar->addMenu("Help");
    help1_->setObjectName("Help1");
    QAction* tags = NamedAction("SerialTagList", help1_, "Serial tag list");
    tags->setVisible(false);
    connect(tags, &QAction::triggered, this, &TMainForm::SerialTagListClick);
    connect(NamedAction("Ver1", help1_, "Version"), &QAction::triggered, this, &TMainForm::Ver1Click);

    // F10 opens the menu bar at its first menu that takes a click, as desktop
    // programs do; the menus' access keys (Alt and a letter) are the bar's own.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName("MenuBarKey");
    connect(menuKey, &QShortcut::activated, bar, [bar] {
        for (QAction* menu : bar->actions())
            if (menu->isVisible() && menu->isEnabled()) {
                bar->setActiveAction(menu);
                return;
            }
    });

    // The record popup menu of the parameter list.
    auto* popup = new QMenu(this);
    popup->setObjectName("PopupMenu_Record");
    NamedAction("PUM_Record_Add", popup, "Add");
}

void TMainForm::BuildHeader(QWidget* parent)
{
    header_ = new TPanel("MainHeaderPanel", parent, HeaderColour);
    header_->setFixedHeight(HeaderHeight);
    connect(header_, &TPanel::DoubleClicked, this, &TMainForm::MainUnderPanelDblClick);
    auto* h = new QHBoxLayout(header_);
    h->setContentsMargins(0, 0, 10, 0);
    h->setSpacing(6);

    headerLeft_ = new TPanel("MainHeaderLeftPanel", header_, HeaderColour);
    headerLeft_->setMinimumWidth(120);
    headerLeft_->setMaximumWidth(280);
    headerLeft_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* lh = new QHBoxLayout(headerLeft_);
    lh->setContentsMargins(6, 0, 4, 0);
    lh->setSpacing(4);
    auto* split = new QToolButton(headerLeft_);
    split->setObjectName("SplitMenuDummyButton");
    split->setIcon(QIcon(ShellIcon(TShellIcon::Menu, QColor(0xE0, 0xE0, 0xE0), 22)));
    split->setIconSize(QSize(22, 22));
    split->setAutoRaise(true);
    split->setStyleSheet("QToolButton{border:none;background:transparent;}");
    split->setCursor(Qt::PointingHandCursor);
    // Checked while the side menu shows: a screen reader reads the button as
    // a check box of that state, and the change as a press changes it.
    split->setCheckable(true);
    split->setChecked(true);
    connect(split, &QToolButton::clicked, this, &TMainForm::SplitMenuImageClick);
    // Drawn without a frame, it shows the focus by a mark.
    new TFocusMark(split, split);
    auto* splitImage = ImageLabel("SplitMenuImage", headerLeft_, QPixmap());
    splitImage->hide();
    lh->addWidget(split);
    auto* model = new TClickLabel("PModelLabel", headerLeft_);
    model->MakeKeyStop();
    modelLabel_ = model;
    QFont mf = model->font();
    mf.setPointSizeF(mf.pointSizeF() * 1.45);
    mf.setBold(true);
    mf.setItalic(true);
    model->setFont(mf);
    SetFontColour(model, QColor(0xF0, 0xF0, 0xF0));
    connect(model, &TClickLabel::MouseEntered, this, [this] {
        // The model label lights up in the model's colour (yellow for a name
        // outside the model table) while the mouse is over it.
        modelLabel_->setProperty("hover", true);
        SetFontColour(modelLabel_, modelLabel_->text() == "-" ? QColor(0xEC, 0xEC, 0x00)
                                                               : CurrentModelColour());
        headerLeft_->SetColour(MenuHoverColour);
    });
    connect(model, &TClickLabel::MouseLeft, this, [this] {
        SetFontColour(modelLabel_, QColor(0xF0, 0xF0, 0xF0));
        headerLeft_->SetColour(HeaderColour);
    });
    lh->addWidget(model, 1);
    auto* dropDown = ImageLabelWhenShown("PrinterModelDropDownImage", headerLeft_,
                                         [] { return ShellIcon(TShellIcon::Menu, QColor(0xE0, 0xE0, 0xE0), 14); });
    dropDown->hide();
    lh->addWidget(dropDown);
    h->addWidget(headerLeft_);

    processHostClose_ = new QWidget(header_);
    processHostClose_->setObjectName("MainMenu_ProcessPanel_SplClose");
    auto* hc = new QVBoxLayout(processHostClose_);
    hc->setContentsMargins(0, 0, 0, 0);
    processHostClose_->hide();
    h->addWidget(processHostClose_);

    // The first logo is this tool's and gives the window its icon; the others show only for other makes.
    const auto logoIcon = [] { return ShellIcon(TShellIcon::Logo, QColor(0x9A, 0x94, 0x90), 30); };
    for (const char* logo : {"OV_StbLogo_Image", "QN_StbLogo_Image", "TW_StbLogo_Image"}) {
        auto* l = logo == std::string("OV_StbLogo_Image") ? ImageLabel(logo, header_, logoIcon())
                                                          : ImageLabelWhenShown(logo, header_, logoIcon);
        l->setFixedWidth(36);
        h->addWidget(l);
    }
    auto* toolName = NamedLabel("ToolNameHeaderLabel", header_, "Service Tool");
    SetFontColour(toolName, QColor(0x9A, 0x94, 0x90));
    h->addWidget(toolName);
    h->addStretch(1);

    // The linked printer: serial number, firmware version and address.
    auto* info = new QWidget(header_);
    info->setObjectName("MainHeaderInfoPanel");
    auto* g = new QGridLayout(info);
    g->setContentsMargins(0, 6, 12, 6);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(0);
    const QColor dim(0x90, 0x8A, 0x86), bright(0xE8, 0xE8, 0xE8);
    struct TInfoRow { const char* title; const char* value; const char* text; };
    const TInfoRow rows[] = {{"Main_SerialTtlLabel", "Main_SerialLabel", "S/N"},
                             {"Main_FwVerTtlLabel", "Main_FwVerLabel", "F/W"},
                             {"IpAddTtlLabel", "IpAddLabel", "IP"}};
    int row = 0;
    for (const TInfoRow& r : rows) {
        auto* t = NamedLabel(r.title, info, r.text);
        SetFontColour(t, dim);
        auto* val = NamedLabel(r.value, info, "-");
        SetFontColour(val, bright);
        val->setMinimumWidth(110);
        g->addWidget(t, row, 0, Qt::AlignRight);
        g->addWidget(val, row, 1);
        ++row;
    }
    ipAddLabel_ = info->findChild<QLabel*>("IpAddLabel");
    // The three lines keep apart in the desktop's font: the margins above and
    // below them give way, and then the header grows.
    int line = 0;
    for (const QLabel* l : info->findChildren<QLabel*>())
        line = std::max(line, l->sizeHint().height());
    if (3 * line + 12 > HeaderHeight) {
        const int margin = std::max(0, (HeaderHeight - 3 * line) / 2);
        g->setContentsMargins(0, margin, 12, margin);
        header_->setFixedHeight(std::max(HeaderHeight, 3 * line));
    }
    h->addWidget(info);

    // The three icons at the right end: options, information, window size.
    struct TIconDef { const char* base; TShellIcon icon; void (TMainForm::*click)(); };
    const TIconDef icons[] = {{"Option", TShellIcon::Option, &TMainForm::CommOptionClick},
                              {"Information", TShellIcon::Information, &TMainForm::Ver1Click},
                              {"FormSizeSw", TShellIcon::FormSize, &TMainForm::MaximizeSpdBtnClick}};
    for (const TIconDef& d : icons) {
        const QString base = d.base;
        auto* panel = new TPanel(base + "Panel", header_, HeaderColour);
        panel->setFixedSize(36, 36);
        auto* nrml = ImageLabel(base + "NrmlImage", panel, ShellIcon(d.icon, QColor(0xB0, 0xB0, 0xB0), 26));
        auto* actv = ImageLabelWhenShown(base + "ActvImage", panel,
                                         [icon = d.icon] { return ShellIcon(icon, QColor(0xFF, 0xFF, 0xFF), 26); });
        auto* dummy = new TClickLabel(base + "DummyLabel", panel);
        dummy->MakeKeyStop();
        for (QWidget* w : {static_cast<QWidget*>(nrml), static_cast<QWidget*>(actv), static_cast<QWidget*>(dummy)})
            w->setGeometry(0, 0, 36, 36);
        actv->hide();
        dummy->raise();
        connect(dummy, &TClickLabel::Clicked, this, d.click);
        connect(dummy, &TClickLabel::MouseEntered, this, [this, base] { HeaderIconHover(base.toLatin1().constData()); });
        connect(dummy, &TClickLabel::MouseLeft, this, [this] { HeaderIconHover(nullptr); });
        h->addWidget(panel);
    }
}

void TMainForm::HeaderIconHover(const char* which)
{
    for (const char* base : {"Option", "Information", "FormSize"}) {
        const QString b = QString::fromLatin1(base == std::string("FormSize") ? "FormSizeSw" : base);
        const bool active = which && b == QString::fromLatin1(which);
        if (auto* n = findChild<QLabel*>(b + "NrmlImage"))
            n->setVisible(!active);
        if (auto* a = findChild<QLabel*>(b + "ActvImage"))
            a->setVisible(active);
    }
}

void TMainForm::BuildSideMenu(QWidget* parent)
{
    splitView_ = new QWidget(parent);
    splitView_->setObjectName("FuncMenuSplitView");
    splitView_->setFixedWidth(280);
    auto* sv = new QVBoxLayout(splitView_);
    sv->setContentsMargins(0, 0, 0, 0);
    menuPanel_ = new TPanel("MainMenuPanel", splitView_, HeaderColour);
    menuPanel_->setFixedWidth(280);
    sv->addWidget(menuPanel_);
    auto* v = new QVBoxLayout(menuPanel_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // The progress strip: processing text, status lamp, progress bar, cancel.
    processHostOpen_ = new QWidget(menuPanel_);
    processHostOpen_->setObjectName("MainMenu_ProcessPanel_SplOpen");
    auto* ho = new QVBoxLayout(processHostOpen_);
    ho->setContentsMargins(0, 0, 0, 0);
    processPanel_ = new TPanel("MainMenu_ProcessPanel", processHostOpen_, QColor(0x1C, 0x1A, 0x19));
    processPanel_->setFixedHeight(ProcessHeight);
    processPanel_->setFixedWidth(280);
    auto* pg = new QGridLayout(processPanel_);
    pg->setContentsMargins(10, 6, 8, 6);
    pg->setHorizontalSpacing(8);
    pg->setVerticalSpacing(4);
    auto* sts = new TPanel("MMPP_CommStsPanel", processPanel_);
    sts->setFixedSize(16, 16);
    auto* lamp = new TPanel("ProcessShape", sts, QColor(0xFF, 0xFF, 0xFF));
    lamp->setGeometry(2, 2, 12, 12);
    lamp->SetRound(true);
    pg->addWidget(sts, 0, 0);
    auto* processLabel = NamedLabel("ProcessLabel", processPanel_);
    SetFontColour(processLabel, QColor(0xE0, 0xE0, 0xE0));
    // A notice wider than its room in the desktop's font is drawn a little smaller.
    KeepCaptionFontFitting(processLabel);
    // Its text, the work going on, is announced as it changes.
    TAccessibleControl::MakeNotice(processLabel);
    pg->addWidget(processLabel, 0, 1);
    auto* cancel = new TPanel("ProcessCancelPanel", processPanel_);
    cancel->setFixedSize(22, 22);
    auto* cn = ImageLabel("CommCancelNrmlImage", cancel, ShellIcon(TShellIcon::Cancel, QColor(0x90, 0x8A, 0x86), 20));
    auto* ca = ImageLabelWhenShown("CommCancelActvImage", cancel,
                                   [] { return ShellIcon(TShellIcon::Cancel, QColor(0xFF, 0x60, 0x60), 20); });
    auto* cl = new TClickLabel("CommCancelLabel", cancel);
    // It stays usable while the window is busy: Tab reaches it, and Space and
    // Enter cancel the job as its click does.
    cl->MakeKeyStop();
    for (QLabel* l : {cn, ca, static_cast<QLabel*>(cl)})
        l->setGeometry(0, 0, 22, 22);
    ca->hide();
    connect(cl, &TClickLabel::MouseEntered, this, [cn, ca] { cn->hide(); ca->show(); });
    connect(cl, &TClickLabel::MouseLeft, this, [cn, ca] { ca->hide(); cn->show(); });
    pg->addWidget(cancel, 0, 2, 2, 1, Qt::AlignVCenter);
    auto* barPanel = new QWidget(processPanel_);
    barPanel->setObjectName("ProcessBarPanel");
    auto* bl = new QHBoxLayout(barPanel);
    bl->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QProgressBar(barPanel);
    bar->setObjectName("TS_PRG_ProgressBar");
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setStyleSheet("QProgressBar{background:#3A3634;border:none;border-radius:3px;}"
                       "QProgressBar::chunk{background:#7092BE;border-radius:3px;}");
    bl->addWidget(bar);
    pg->addWidget(barPanel, 1, 0, 1, 2);
    pg->setColumnStretch(1, 1);
    ho->addWidget(processPanel_);
    v->addWidget(processHostOpen_);

    auto* sep = new TPanel("MainMenu_SepPanel", menuPanel_, HeaderColour);
    sep->setFixedHeight(SepHeight);
    v->addWidget(sep);

    // The side-menu entries: face panel, hover bar, caption label and the
    // keyboard button under the face.
    menuBase_ = new TPanel("MainMenu_BasePanel", menuPanel_, HeaderColour);
    menuBase_->setFixedWidth(280);
    int top = 1;
    for (const TMenuEntryDef& def : MenuEntryDefs) {
        const QString base = QString::fromLatin1(def.Base);
        auto* button = new QPushButton(menuBase_);
        button->setObjectName(base + "Button");
        button->setGeometry(0, top, 280, MenuEntryHeight);
        button->setProperty("Tag", 1);
        button->setFlat(true);
        auto* face = new TPanel(base + "Panel", menuBase_, HeaderColour);
        face->setGeometry(0, top, 280, MenuEntryHeight);
        auto* selBar = new TPanel(base + "SelPanel", face, HeaderColour);
        selBar->setGeometry(0, 0, 4, MenuEntryHeight);
        auto* label = new TMenuEntryLabel(base + "Label", face);
        label->setGeometry(4, 0, 276, MenuEntryHeight);
        label->setText("  " + base);
        SetFontColour(label, QColor(0xEE, 0xEE, 0xEE));
        auto hover = [this, face, selBar, label, base](bool on) {
            face->SetColour(on ? MenuHoverColour : HeaderColour);
            selBar->SetColour(on ? colourPanel_->Colour() : HeaderColour);
            SetFontColour(label, on ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xEE, 0xEE, 0xEE));
            if (base == "KxClubUpload") {
                if (auto* i = findChild<QLabel*>("KxClubUploadCntImage"))
                    i->setVisible(!on);
                if (auto* i = findChild<QLabel*>("KxClubUploadCntEntImage"))
                    i->setVisible(on);
            }
        };
        connect(label, &TClickLabel::MouseEntered, this, [hover, label, button] {
            hover(true);
            if (label->isEnabled())
                button->setFocus();
        });
        connect(label, &TClickLabel::MouseLeft, this, [hover] { hover(false); });
        button->installEventFilter(this);
        connect(label, &TClickLabel::Clicked, this, [this, base] { MenuClicked(base); });
        connect(button, &QPushButton::clicked, this, [this, base] { MenuClicked(base); });
        if (base == "KxClubUpload") {
            auto* cnt = new TPanel("KxClubUploadCntPanel", face);
            cnt->setGeometry(246, 4, 22, 20);
            ImageLabelWhenShown("KxClubUploadCntImage", cnt,
                                [] { return ShellIcon(TShellIcon::Badge, QColor(0xE7, 0x35, 0x62), 20); })
                ->setGeometry(1, 0, 20, 20);
            auto* ent = ImageLabelWhenShown("KxClubUploadCntEntImage", cnt,
                                            [] { return ShellIcon(TShellIcon::Badge, QColor(0xFF, 0x8A, 0xA5), 20); });
            ent->setGeometry(1, 0, 20, 20);
            ent->hide();
            auto* n = NamedLabel("KxClubUploadCntLabel", cnt, "0");
            n->setGeometry(1, 0, 20, 20);
            n->setAlignment(Qt::AlignCenter);
            SetFontColour(n, Qt::white);
            cnt->hide();
        }
        for (const char* badge : {"PomImage", "PomJbImage"})
            if (base == "FirmIstl" || base == "SubconIstl" || base == "Rx210Istl" || base == "SerialEntry") {
                auto* img = NamedLabel(base + badge, face, badge == std::string("PomJbImage") ? "JB" : "");
                img->setGeometry(250, 6, 24, 16);
                SetFontColour(img, QColor(0x90, 0x8A, 0x86));
                img->hide();
            }
        top += MenuEntryHeight;
    }
    menuBase_->setFixedHeight(top);
    // The entries scroll when the window is lower than the menu, so the menu
    // never forces the window's height.
    auto* scroll = new QScrollArea(menuPanel_);
    scroll->setObjectName("MainMenu_ScrollBox");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No stop of the keyboard path: Tab goes from entry to entry, and the area
    // scrolls the focused one into view.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The menu's colour behind the entries and a slim bar in it. Only the bar
    // takes a style sheet: one on the area would restyle every entry below it.
    QPalette back = scroll->viewport()->palette();
    back.setColor(QPalette::Window, HeaderColour);
    scroll->viewport()->setPalette(back);
    scroll->viewport()->setAutoFillBackground(true);
    scroll->verticalScrollBar()->setStyleSheet("QScrollBar:vertical{width:6px;background:#252221;}"
                                               "QScrollBar::handle:vertical{background:#4B4543;border-radius:3px;}");
    scroll->setWidget(menuBase_);
    scroll->setMinimumHeight(MenuEntryHeight * 3);
    v->addWidget(scroll, 1);

    auto* sample = new TPanel("MainMenu_SamplePanel", menuPanel_, HeaderColour);
    sample->setFixedHeight(40);
    v->addWidget(sample);
}

QWidget* TMainForm::BuildTabRow(QWidget* parent, const char* prefix, bool paramRow)
{
    const QString p = QString::fromLatin1(prefix);
    const QColor rest = paramRow ? ParamRowColour : HeaderColour;
    auto* row = new TPanel(paramRow ? "PC1_PR_TS_DmyPnlBasePanel" : "PC1_TS_DmyPnlBasePanel", parent, rest);
    row->setFixedHeight(TabRowHeight);
    auto* toolBar = new QWidget(row);
    toolBar->setObjectName(paramRow ? "PC1_PR_TS_DmyBtnToolBar" : "PC1_TS_DmyBtnToolBar");
    toolBar->setGeometry(0, 0, 1, 1);
    auto* gauge = NamedLabel(paramRow ? "PC1_PR_TabWidthGgLabel" : "TabWidthGgLabel", row);
    gauge->hide();
    if (paramRow) {
        auto* sep = new TPanel("PC_PR_TS_L_SepPanel", row, ParamRowColour);
        sep->setGeometry(0, 0, 0, TabRowHeight);
        NamedLabel("PC1_PR_TS_SEP_TabImageR", row)->setGeometry(0, 0, 12, TabRowHeight);
        row->findChild<QLabel*>("PC1_PR_TS_SEP_TabImageR")->hide();
    }
    const auto& defs = paramRow ? std::vector<TTabDef>(std::begin(ParamTabDefs), std::end(ParamTabDefs))
                                : std::vector<TTabDef>(std::begin(PageTabDefs), std::end(PageTabDefs));
    for (const TTabDef& d : defs) {
        const QString key = p + d.Code + "_";
        auto* button = new QPushButton(toolBar);
        button->setObjectName(key + "DummyButton");
        button->setFlat(true);
        auto* face = new TPanel(key + "DummyPanel", row, rest);
        auto* label = new TClickLabel(key + "DummyLabel", face);
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("Tag", 0);
        SetFontColour(label, QColor(0xE0, 0xE0, 0xE0));
        auto* btm = new TPanel(key + "BtmPanel", face, QColor(0x05, 0x05, 0x05));
        for (const char* img : {"TabImageL", "TabImageR", "SelTabImageL", "SelTabImageR"}) {
            auto* l = NamedLabel(key + img, face);
            l->hide();
        }
        Q_UNUSED(btm);
        const QString code = QString::fromLatin1(d.Code);
        auto select = [this, prefix, code, paramRow] {
            if (paramRow) {
                for (const TTabDef& t : ParamTabDefs)
                    PaintTab(prefix, t.Code, ParamRowColour, QColor(0xE0, 0xE0, 0xE0), false);
                PaintTab(prefix, code.toLatin1().constData(), PageColour, QColor(0x30, 0x30, 0x30), true);
                pageControl1_->setCurrentWidget(findChild<QWidget*>("TabSheet_PRM"));
                prPageControl_->setCurrentWidget(findChild<QWidget*>("TabSheet_" + code));
            } else {
                for (const TTabDef& t : PageTabDefs)
                    PaintTab(prefix, t.Code, HeaderColour, QColor(0xE0, 0xE0, 0xE0), false);
                const bool prm = code == "PRM";
                PaintTab(prefix, code.toLatin1().constData(), prm ? ParamRowColour : PageColour,
                         prm ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x30, 0x30, 0x30), true);
                pageControl1_->setCurrentWidget(findChild<QWidget*>("TabSheet_" + code));
            }
        };
        connect(label, &TClickLabel::Clicked, this, [button, select] {
            button->setFocus();
            select();
        });
        connect(button, &QPushButton::clicked, this, select);
        // Hover look of a tab that is not the shown one.
        auto hover = [this, face, label, paramRow, code, rest](bool on) {
            QTabWidget* tabs = paramRow ? prPageControl_ : pageControl1_;
            if (tabs->currentWidget() && tabs->currentWidget()->objectName() == "TabSheet_" + code)
                return;
            face->SetColour(on ? MenuHoverColour : rest);
            if (label->property("Tag").toInt() != 1)
                SetFontColour(label, on ? QColor(0xB0, 0xB0, 0xB0) : QColor(0xE0, 0xE0, 0xE0));
        };
        connect(label, &TClickLabel::MouseEntered, this, [hover] { hover(true); });
        connect(label, &TClickLabel::MouseLeft, this, [hover] { hover(false); });
    }
    return row;
}

void TMainForm::PaintTab(const char* prefix, const char* code, QColor faceColour, QColor caption, bool selected)
{
    const QString key = QString::fromLatin1(prefix) + code + "_";
    auto* face = findChild<TPanel*>(key + "DummyPanel");
    auto* label = findChild<QLabel*>(key + "DummyLabel");
    if (!face || !label)
        return;
    face->SetColour(faceColour);
    if (label->property("Tag").toInt() != 1)
        SetFontColour(label, caption);
    const bool pageRow = QString::fromLatin1(prefix) == "PC1_TS_";
    if (auto* btm = findChild<TPanel*>(key + "BtmPanel"))
        if (pageRow)
            btm->SetColour(selected ? faceColour : QColor(0x05, 0x05, 0x05));
    const QColor bg = pageRow ? HeaderColour : ParamRowColour;
    auto* l = findChild<QLabel*>(key + "TabImageL");
    auto* r = findChild<QLabel*>(key + "TabImageR");
    if (l && r) {
        l->setPixmap(TabCorner(true, faceColour, bg, face->height()));
        r->setPixmap(TabCorner(false, faceColour, bg, face->height()));
        l->setVisible(selected && (!pageRow || face->x() != 0));
        r->setVisible(selected);
    }
    for (const char* s : {"SelTabImageL", "SelTabImageR"})
        if (auto* i = findChild<QLabel*>(key + s))
            i->hide();
}

void TMainForm::BuildTabArea(QWidget* parent)
{
    tabPagePanel_ = new TPanel("TabPagePanel", parent, PageColour);
    auto* v = new QVBoxLayout(tabPagePanel_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(BuildTabRow(tabPagePanel_, "PC1_TS_", false));
    auto* strip = new TPanel("PC1_PR_TS_RowStrip", tabPagePanel_, PageColour);
    strip->setFixedHeight(TabRowHeight);
    auto* sl = new QVBoxLayout(strip);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(BuildTabRow(strip, "PC1_PR_TS_", true));
    v->addWidget(strip);

    pageControl1_ = new QTabWidget(tabPagePanel_);
    pageControl1_->setObjectName("PageControl1");
    pageControl1_->tabBar()->hide();
    // The hidden bar is no stop: Tab would hand the focus to it and stay put.
    pageControl1_->tabBar()->setFocusPolicy(Qt::NoFocus);
    pageControl1_->setDocumentMode(true);
    auto addSheet = [this](QTabWidget* tabs, const QString& name, const QString& label) {
        auto* sheet = new QWidget(tabs);
        sheet->setObjectName(name);
        unplacedSheets_.push_back({tabs, sheet, label});
    };
    for (const TTabDef& d : PageTabDefs)
        addSheet(pageControl1_, QString("TabSheet_") + d.Code, d.Code);
    addSheet(pageControl1_, "TabSheet6", "");
    v->addWidget(pageControl1_, 1);

    auto* prm = findChild<QWidget*>("TabSheet_PRM");
    auto* pl = new QVBoxLayout(prm);
    pl->setContentsMargins(0, 0, 0, 0);
    prPageControl_ = new QTabWidget(prm);
    prPageControl_->setObjectName("PR_PageControl");
    prPageControl_->tabBar()->hide();
    prPageControl_->tabBar()->setFocusPolicy(Qt::NoFocus);
    prPageControl_->setDocumentMode(true);
    for (const TTabDef& d : ParamTabDefs)
        addSheet(prPageControl_, QString("TabSheet_") + d.Code, d.Code);
    addSheet(prPageControl_, "TabSheet_BP_S", "");
    pl->addWidget(prPageControl_);
    // The parameter tab row shows only under the parameter pages.
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this] {
        const bool prmShown = pageControl1_->currentWidget() &&
                              pageControl1_->currentWidget()->objectName() == "TabSheet_PRM";
        for (const char* n : {"PC1_PR_TS_DmyPnlBasePanel", "PC1_PR_TS_DmyBtnToolBar"})
            if (auto* w = findChild<QWidget*>(n))
                w->setVisible(prmShown);
    });
}

void TMainForm::PlacePageSheets()
{
    // The first selection each tab widget makes here is not a page change:
    // the page makers and the focus handler connected to them do not see it.
    const QSignalBlocker pages(pageControl1_), params(prPageControl_);
    for (const TUnplacedSheet& s : unplacedSheets_)
        s.Tabs->addTab(s.Sheet, s.Label);
    unplacedSheets_.clear();
}

void TMainForm::BuildFooter(QWidget* parent)
{
    underPanel_ = new TPanel("MainUnderPanel", parent, QColor(0x1C, 0x1A, 0x19));
    underPanel_->setFixedHeight(UnderHeight);
    connect(underPanel_, &TPanel::Clicked, this, &TMainForm::MainUnderPanelClick);
    connect(underPanel_, &TPanel::DoubleClicked, this, &TMainForm::MainUnderPanelDblClick);
    auto* h = new QHBoxLayout(underPanel_);
    h->setContentsMargins(10, 0, 10, 0);
    statusLabel_ = NamedLabel("StatusLabel", underPanel_);
    SetFontColour(statusLabel_, QColor(0xC0, 0xC0, 0xC0));
    h->addWidget(statusLabel_, 1);
    auto* version = NamedLabel("VersionUnderLabel", underPanel_, QString("v") + WYK_VERSION);
    SetFontColour(version, QColor(0x80, 0x7A, 0x76));
    h->addWidget(version);
}
