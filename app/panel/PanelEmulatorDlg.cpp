#include "panel/PanelEmulatorDlg.h"

#include "common/Panel.h"
#include "common/TextTable.h"
#include "functions/FunctionContext.h"
#include "lang/MessageText.h"
#include "panel/PanelEmulatorHelpDlg.h"
#include "panel/PanelEmulatorHost.h"
#include "panel/PanelStart.h"
#include "transport/PanelEmuThread.h"
#include "ui/UiDispatcher.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <chrono>

namespace {

constexpr uint32_t kLcdEnabled = 0x87BE87;
constexpr uint32_t kLcdDisabled = 0xABD1AB;
// The model whose printers have no maintenance mode 2.
constexpr int kModelWithoutMaintenance = 9;
constexpr int kCloseWaitMs = 250;

// Lamp colours of the thread host are 0x00BBGGRR; the form paints #RRGGBB.
QColor HostColour(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>(bgr >> 8 & 0xFF), static_cast<int>(bgr >> 16 & 0xFF));
}

void SetKeyLook(QLabel* label, bool bold, bool underline)
{
    QFont f = label->font();
    f.setBold(bold);
    f.setUnderline(underline);
    label->setFont(f);
}

}  // namespace

uint16_t PanelVirtualKey(int qtKey)
{
    struct TKeyRow {
        int Qt;
        uint16_t Vk;
    };
    static const TKeyRow rows[] = {
        {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D},    {Qt::Key_Right, 0x27}, {Qt::Key_Down, 0x28},
        {Qt::Key_Up, 0x26},     {Qt::Key_Left, 0x25},     {Qt::Key_Backspace, 0x08}, {Qt::Key_Delete, 0x2E},
        {Qt::Key_Home, 0x24},   {Qt::Key_Space, 0x20},    {Qt::Key_Escape, 0x1B}, {Qt::Key_Shift, VK_SHIFT_KEY},
        {Qt::Key_Control, VK_CONTROL_KEY},
    };
    for (const TKeyRow& r : rows)
        if (r.Qt == qtKey)
            return r.Vk;
    return 0;
}

TPanelEmulatorDlg::TPanelEmulatorDlg(TDialogOwner* mainForm, TPanelEmulatorHost& host)
    : TWykDialog("PanelEmulatorDlg", mainForm, true), TPanelEmuHost(host.PanelComm(), PanelLock), host_(host)
{
    BuildForm();
    help_ = new TPanelEmulatorHelpDlg(mainForm, this);
    SetPanelEmulatorDlgTexts(*this);
    // The fast blink phase starts lit.
    CursorToggle.store(1);
}

TPanelEmulatorDlg::~TPanelEmulatorDlg()
{
    StopLoop();
}

void TPanelEmulatorDlg::BuildForm()
{
    setFixedSize(520, 300);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    MainMenu1->setGeometry(0, 0, 520, 24);
    QMenu* boot = MainMenu1->addMenu("Start mode");
    boot->setObjectName("Menu_BootMode");
    auto item = [](QMenu* menu, const char* name) {
        QAction* a = menu->addAction(name);
        a->setObjectName(name);
        return a;
    };
    QMenu* diag = boot->addMenu("Self-diagnosis");
    diag->setObjectName("Menu_BM_Diag");
    Menu_BM_Diag = diag->menuAction();
    Menu_BM_Diag->setObjectName("Menu_BM_Diag");
    QMenu* ment = boot->addMenu("Maintenance");
    ment->setObjectName("Menu_BM_Ment");
    Menu_BM_Ment = ment->menuAction();
    Menu_BM_Ment->setObjectName("Menu_BM_Ment");
    Menu_BM_None = item(boot, "Menu_BM_None");
    for (QAction* a : {Menu_BM_Diag, Menu_BM_Ment, Menu_BM_None})
        a->setCheckable(true);
    connect(item(diag, "Menu_BM_DG_Eng"), &QAction::triggered, this, [this] { Menu_BM_DiagClick(true); });
    connect(item(diag, "Menu_BM_DG_Jpn"), &QAction::triggered, this, [this] { Menu_BM_DiagClick(false); });
    connect(item(ment, "Menu_BM_MT_Eng"), &QAction::triggered, this, [this] { Menu_BM_MentClick(true); });
    connect(item(ment, "Menu_BM_MT_Jpn"), &QAction::triggered, this, [this] { Menu_BM_MentClick(false); });
    connect(Menu_BM_None, &QAction::triggered, this, [this] { Menu_BM_NoneClick(); });
    QAction* end = MainMenu1->addAction("End");
    end->setObjectName("Menu_End");
    connect(end, &QAction::triggered, this, [this] { Menu_EndClick(); });
    QAction* helpItem = MainMenu1->addAction("Help");
    helpItem->setObjectName("Menu_Help");
    connect(helpItem, &QAction::triggered, this, [this] { Menu_HelpClick(); });

    auto* base = new TPanel("MP_Pnl_Panel", this, QColor(0x40, 0x40, 0x40));
    base->setGeometry(0, 24, 520, 276);
    auto* lcd = new TPanel("Panel21", base, RgbColour(kLcdEnabled));
    lcd->setGeometry(20, 40, 480, 50);
    QFont lcdFont("Monospace");
    lcdFont.setStyleHint(QFont::TypeWriter);
    lcdFont.setPixelSize(20);
    for (size_t i = 0; i < kLcdCellCount; ++i) {
        auto* label = new QLabel(" ", lcd);
        label->setObjectName(QString("Lcd_Label%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(lcdFont);
        label->setGeometry(static_cast<int>(i) * 24, 4, 24, 36);
        LcdLabels[i] = label;
        auto* cursor = new TPanel(QString("Lcd_Cursor%1").arg(i + 1), lcd, RgbColour(kLcdEnabled));
        cursor->setGeometry(static_cast<int>(i) * 24 + 2, 42, 20, 4);
        LcdCursors[i] = cursor;
    }
    const char* ledNames[] = {"Led_Shape1", "Led_Shape2", "Led_Shape3", "Led_Shape4",
                              "Led_Shape5", "Led_Shape6", "Led_Shape9", "Led_Shape11"};
    for (size_t i = 0; i < LedShapes.size(); ++i) {
        LedShapes[i] = new TPanel(ledNames[i], base, Qt::white);
        LedShapes[i]->SetRound(true);
        LedShapes[i]->setGeometry(20 + static_cast<int>(i) * 40, 100, 16, 16);
    }
    PnlDt_ReadChkShape = new TPanel("PnlDt_ReadChkShape", base, Qt::white);
    PnlDt_ReadChkShape->SetRound(true);
    PnlDt_ReadChkShape->setGeometry(8, 8, 12, 12);
    auto* recv = new QLabel("Recv", base);
    recv->setObjectName("Label_RecvSt");
    recv->setGeometry(24, 4, 40, 20);
    RmtKey_WriteChkShape = new TPanel("RmtKey_WriteChkShape", base, Qt::white);
    RmtKey_WriteChkShape->SetRound(true);
    RmtKey_WriteChkShape->setGeometry(68, 8, 12, 12);
    auto* send = new QLabel("Send", base);
    send->setObjectName("Label_SendSt");
    send->setGeometry(84, 4, 40, 20);
    Label1 = new QLabel("0", base);
    Label1->setObjectName("Label1");
    Label1->setGeometry(440, 4, 30, 20);
    Label2 = new QLabel("0", base);
    Label2->setObjectName("Label2");
    Label2->setGeometry(475, 4, 30, 20);

    struct TPlace {
        TPanelKey Key;
        const char* Caption;
        int X, Y;
    };
    const TPlace places[] = {
        {TPanelKey::Menu, "Home", 20, 150},   {TPanelKey::Cancel, "Delete", 20, 200},
        {TPanelKey::Up, "Up", 300, 140},      {TPanelKey::Down, "Down", 300, 220},
        {TPanelKey::Left, "Left", 230, 180},  {TPanelKey::Right, "Right", 370, 180},
        {TPanelKey::Enter, "Enter", 440, 220}, {TPanelKey::Stop, "", 300, 180},
    };
    for (const TPlace& p : places) {
        auto* label = new QLabel(p.Caption, base);
        label->setObjectName(PanelKeyInfo(p.Key).LabelName);
        label->setGeometry(p.X, p.Y, 64, 30);
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        SetKeyLook(label, true, p.Key != TPanelKey::Stop);
    }
    stop1_ = new QLabel("STOP", KeyLabel(TPanelKey::Stop));
    stop1_->setObjectName("Label_KeyStop1");
    stop1_->setGeometry(0, 0, 64, 15);
    stop1_->setAlignment(Qt::AlignCenter);
    stop1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    stop2_ = new QLabel("Esc", KeyLabel(TPanelKey::Stop));
    stop2_->setObjectName("Label_KeyStop2");
    stop2_->setGeometry(0, 15, 64, 15);
    stop2_->setAlignment(Qt::AlignCenter);
    stop2_->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetKeyLook(stop1_, true, false);
    SetKeyLook(stop2_, true, true);
    KeyTypeShape = new TPanel("KeyTypeShape", base, RgbColour(KeyTypeColour(pktShortPress)));
    KeyTypeShape->setGeometry(20, 250, 12, 12);
    Label_KeyType = new QLabel(base);
    Label_KeyType->setObjectName("Label_KeyType");
    Label_KeyType->setGeometry(40, 244, 140, 24);
    Label_KeyType->setCursor(Qt::PointingHandCursor);
    Label_KeyType->installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    // The emulator takes the keys itself, and opens with the focus.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

QLabel* TPanelEmulatorDlg::KeyLabel(TPanelKey key) const
{
    return findChild<QLabel*>(PanelKeyInfo(key).LabelName);
}

void SetPanelEmulatorDlgTexts(TPanelEmulatorDlg& dlg)
{
    ApplyTextRows(&dlg, {{"", 87},
                         {"Menu_BootMode", 1150},
                         {"Menu_BM_Diag", 1151},
                         {"Menu_BM_Ment", 1152},
                         {"Menu_BM_None", 1153},
                         {"Menu_BM_DG_Eng", 1154},
                         {"Menu_BM_MT_Eng", 1154},
                         {"Menu_BM_DG_Jpn", 1155},
                         {"Menu_BM_MT_Jpn", 1155},
                         {"Menu_End", 1161},
                         {"Menu_Help", 1162},
                         {"Label_KeyType", 1163, FontCharset},
                         {"Label_KeyStop1", 1167},
                         {"Label_KeyStop", -1, FontCharset}});
    std::vector<THintRow> hints;
    for (const TPanelKeyInfo& k : PanelKeyTable())
        hints.push_back({k.LabelName, k.HintId});
    for (const THintRow& h : std::vector<THintRow>{
             {"Label_KeyType", 1176}, {"Label_RecvSt", 1177}, {"Label_SendSt", 1178}})
        hints.push_back(h);
    ApplyHintRows(&dlg, hints);
}

// ---- life cycle ------------------------------------------------------------------

void TPanelEmulatorDlg::showEvent(QShowEvent* event)
{
    UncheckBootModeMenu();
    Menu_BM_Ment->setVisible(host_.CurrentModelNumber() != kModelWithoutMaintenance);
    Menu_BM_None->setVisible(true);
    ResetPanel();
    EnablePanel(false);
    ReadFailureCount.store(0);
    KeyWriteFlag.store(0);
    KeyPacingCounter.store(0);
    Label1->setText("0");
    keys_.Reset();
    SetKeyType(pktShortPress, false);
    TWykDialog::showEvent(event);
}

void TPanelEmulatorDlg::FormClosing(int /*result*/)
{
    // Every close comes here: End, the close box and code. One during a start
    // (the printer's checks and restart) waits for it; the start then starts
    // and shows nothing more.
    if (isVisible()) {
        StopLoop();
        if (help_->isVisible())
            help_->close();
        ResetPanel();
        EnablePanel(false);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCloseWaitMs);
        UiDispatcher().PumpUntil([until] { return std::chrono::steady_clock::now() >= until; });
    }
}

void TPanelEmulatorDlg::StartLoop(QAction* checked)
{
    // The loop checks its counters from the first cycle on.
    CycleCounter.store(0);
    emuThread_ = std::make_unique<PanelEmuThread>(*this);
    for (QAction* a : {Menu_BM_Diag, Menu_BM_Ment, Menu_BM_None})
        a->setChecked(a == checked);
    EnablePanel(true);
}

void TPanelEmulatorDlg::StopLoop()
{
    if (!emuThread_)
        return;
    emuThread_->RequestTerminate();
    SendEndKey();
    // The loop may finish a last read; it has ended before anything else transfers.
    WaitForEnd(*emuThread_);
    emuThread_.reset();
}

void TPanelEmulatorDlg::SendEndKey()
{
    SendKeyRecord(EndKeyRecord());
}

void TPanelEmulatorDlg::StartInMode(const TPanelMode& mode, bool english, QAction* checked)
{
    // A closed (or closing) emulator starts nothing.
    if (!isVisible() || CloseWaiting())
        return;
    CycleCounter.store(0);
    ResetPanel();
    StopLoop();
    TPanelStart start(host_.PanelFunctions());
    if (RestartWait)
        start.Wait = RestartWait;
    if (!RunStart([&] { return start.StartInMode(mode, english ? kPanelEnglish : kPanelJapanese) == 0; }))
        return;
    StartLoop(checked);
    ShowMessageBox(GetMessageText(mode.StartedId), start.MsgTitle, MB_OK | MB_ICONINFORMATION);
}

bool TPanelEmulatorDlg::RunStart(const std::function<bool()>& start)
{
    // No key is sent and no second start begins while the printer's files
    // are read and written.
    EnablePanel(false);
    MainMenu1->findChild<QMenu*>("Menu_BootMode")->menuAction()->setEnabled(false);
    const TWorkScope work(this);
    const bool started = start();
    MainMenu1->findChild<QMenu*>("Menu_BootMode")->menuAction()->setEnabled(true);
    // A close meanwhile cancelled the start; the dialog closes once it has returned.
    return started && !work.Cancelled();
}

void TPanelEmulatorDlg::Menu_BM_DiagClick(bool english)
{
    StartInMode(DiagnosisMode(), english, Menu_BM_Diag);
}

void TPanelEmulatorDlg::Menu_BM_MentClick(bool english)
{
    StartInMode(MaintenanceMode(), english, Menu_BM_Ment);
}

void TPanelEmulatorDlg::Menu_BM_NoneClick()
{
    CycleCounter.store(0);
    TPanelStart start(host_.PanelFunctions());
    start.ShowNoModeNote();
    ResetPanel();
    StopLoop();
    if (!RunStart([&] { return start.CheckModel() == 0; }))
        return;
    StartLoop(Menu_BM_None);
}

void TPanelEmulatorDlg::Menu_EndClick()
{
    close();
}

void TPanelEmulatorDlg::Menu_HelpClick()
{
    help_->ShowBeside(this);
}

// ---- window work of the threads ---------------------------------------------------

void TPanelEmulatorDlg::DrawPanelData(uint8_t blinkPhase, uint8_t slowBlinkPhase, const std::vector<uint8_t>& frame)
{
    const TPanelView view = DecodePanelFrame(frame, blinkPhase != 0, slowBlinkPhase != 0);
    for (size_t i = 0; i < kLcdCellCount; ++i) {
        LcdLabels[i]->setText(QString::fromStdString(view.Cells[i]));
        LcdCursors[i]->SetColour(RgbColour(view.Cursor == i ? kCursorOnColour : kCursorOffColour));
    }
    for (size_t i = 0; i < kPanelLedCount; ++i)
        if (view.Leds[i])
            LedShapes[i]->SetColour(RgbColour(*view.Leds[i]));
}

void TPanelEmulatorDlg::ResetPanel()
{
    for (QLabel* l : LcdLabels)
        l->setText(" ");
    for (TPanel* p : LedShapes)
        p->SetColour(Qt::white);
    PnlDt_ReadChkShape->SetColour(Qt::white);
    RmtKey_WriteChkShape->SetColour(Qt::white);
}

void TPanelEmulatorDlg::EnablePanel(bool enabled)
{
    const uint32_t colour = enabled ? kLcdEnabled : kLcdDisabled;
    for (size_t i = 0; i < kLcdCellCount; ++i) {
        SetBackgroundColour(LcdLabels[i], RgbColour(colour));
        LcdCursors[i]->SetColour(RgbColour(colour));
    }
    for (const TPanelKeyInfo& k : PanelKeyTable())
        KeyLabel(k.Key)->setEnabled(enabled);
    Label_KeyType->setEnabled(enabled);
}

void TPanelEmulatorDlg::SetReadLamp(uint32_t colour) { PnlDt_ReadChkShape->SetColour(HostColour(colour)); }
void TPanelEmulatorDlg::SetWriteLamp(uint32_t colour) { RmtKey_WriteChkShape->SetColour(HostColour(colour)); }
void TPanelEmulatorDlg::ShowCycleCounter(int value) { Label2->setText(QString::number(value)); }
void TPanelEmulatorDlg::ShowPacingCounter(int value) { Label1->setText(QString::number(value)); }
void TPanelEmulatorDlg::SetPacingColour(uint32_t colour) { SetFontColour(Label1, HostColour(colour)); }

void TPanelEmulatorDlg::UncheckBootModeMenu()
{
    for (QAction* a : {Menu_BM_Diag, Menu_BM_Ment, Menu_BM_None})
        a->setChecked(false);
}

void TPanelEmulatorDlg::BeginProcess(int kind) { host_.PanelFunctions().ServiceHost().BeginProcess(kind); }
void TPanelEmulatorDlg::EndProcess() { host_.PanelFunctions().ServiceHost().EndProcess(); }

// ---- keys --------------------------------------------------------------------------

void TPanelEmulatorDlg::SetKeyType(TPanelKeyType type, bool keepMode)
{
    keys_.SetKeyType(type, keepMode);
    Label_KeyType->setText(MessageQText(KeyTypeMessageId(type)));
    SetKeyTypeColour(KeyTypeColour(type));
}

void TPanelEmulatorDlg::SetKeyTypeColour(uint32_t rgb)
{
    KeyTypeShape->SetColour(RgbColour(rgb));
    for (const TPanelKeyInfo& k : PanelKeyTable())
        if (k.Key != TPanelKey::Stop)
            SetFontColour(KeyLabel(k.Key), RgbColour(rgb));
    SetFontColour(Label_KeyType, RgbColour(rgb));
}

void TPanelEmulatorDlg::SendKeyRecord(const std::vector<uint8_t>& record)
{
    Context().Buffer(TJobBuffer::RemoteKey) = record;
    SendRemoteKey();
}

void TPanelEmulatorDlg::PressLook(TPanelKey key, bool pressed)
{
    QLabel* label = KeyLabel(key);
    if (key == TPanelKey::Stop) {
        SetKeyLook(stop1_, !pressed, false);
        SetKeyLook(stop2_, !pressed, true);
        return;
    }
    SetKeyLook(label, !pressed, true);
}

void TPanelEmulatorDlg::RunKeyActions(const std::vector<TKeyAction>& actions)
{
    for (const TKeyAction& a : actions) {
        PressLook(a.Key, a.What == TKeyAction::Press);
        if (a.What == TKeyAction::Press)
            SendKeyRecord(a.Record);
    }
    SetKeyType(keys_.Shown, true);
}

void TPanelEmulatorDlg::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers m = event->modifiers();
    RunKeyActions(keys_.KeyDown(PanelVirtualKey(event->key()), m & Qt::ShiftModifier, m & Qt::ControlModifier,
                                EmuRunning()));
    event->accept();
}

void TPanelEmulatorDlg::keyReleaseEvent(QKeyEvent* event)
{
    RunKeyActions(keys_.KeyUp(PanelVirtualKey(event->key()), event->modifiers() & Qt::ShiftModifier, EmuRunning()));
    event->accept();
}

bool TPanelEmulatorDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || !label->isEnabled())
        return TWykDialog::eventFilter(watched, event);
    if (label == Label_KeyType) {
        if (event->type() == QEvent::MouseButtonRelease) {
            keys_.KeyTypeClicked();
            SetKeyType(keys_.Shown, true);
            return true;
        }
        return TWykDialog::eventFilter(watched, event);
    }
    const std::optional<TPanelKey> key = PanelKeyByLabel(label->objectName().toStdString());
    if (!key)
        return TWykDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton) {
            const Qt::KeyboardModifiers m = mouse->modifiers();
            const std::vector<uint8_t> record =
                keys_.LeftPress(*key, m & Qt::ControlModifier, m & Qt::ShiftModifier);
            SetKeyType(keys_.Shown, true);
            PressLook(*key, true);
            SendKeyRecord(record);
        } else if (mouse->button() == Qt::RightButton) {
            SendKeyRecord(RightClickStopRecord());
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        PressLook(*key, false);
        // A completed left click on a key falls back to the short press.
        if (mouse->button() == Qt::LeftButton && *key != TPanelKey::Stop && label->rect().contains(mouse->pos())) {
            keys_.Clicked();
            SetKeyType(keys_.Shown, false);
        }
        return true;
    }
    return TWykDialog::eventFilter(watched, event);
}
