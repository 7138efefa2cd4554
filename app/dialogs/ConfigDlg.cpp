#include "dialogs/ConfigDlg.h"

#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/FieldValidator.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "common/TypedText.h"
#include "config/ConfigOkCheck.h"
#include "dialogs/ConfigDlgHost.h"
#include "lang/MessageText.h"
#include "models/PrinterInfoRecord.h"
#include "settings/ZufIniFile.h"
#include "transport/LanTarget.h"
#include "ui/UserPrompt.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ConfigDlg {

// Characters an address box takes.
constexpr int kOctetBoxLength = 3;
// The names of the address's parts, first to fourth (OPTION_ACC_IP_PART1...).
constexpr int kIpPartNames = 830;
// The folder's "..." button, by what it chooses (OPTION_ACC_FOLDER_BROWSE).
constexpr int kFolderBrowseName = 839;

QLabel* NamedLabel(const QString& name, QWidget* parent, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A titled group: a frame named after the group with a caption label on top.
QFrame* Group(const QString& name, QWidget* parent, QVBoxLayout*& body)
{
    auto* g = new QFrame(parent);
    g->setObjectName(name);
    g->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(g);
    v->setContentsMargins(10, 6, 10, 10);
    v->setSpacing(6);
    auto* title = NamedLabel(name + "Label", g);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    v->addWidget(title);
    body = v;
    return g;
}

QComboBox* NamedCombo(const QString& name, QWidget* parent, bool editable)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->setMaxVisibleItems(20);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

std::string Std(const QString& s)
{
    return s.toStdString();
}

}  // namespace ConfigDlg

std::vector<std::string> ListSerialPorts()
{
    std::vector<std::string> ports;
    const QDir dev("/dev");
    for (const char* pattern : {"ttyS*", "ttyUSB*", "ttyACM*"}) {
        QStringList names = dev.entryList({QString::fromLatin1(pattern)}, QDir::System | QDir::Files);
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        for (const QString& n : names)
            ports.push_back(ConfigDlg::Std(dev.filePath(n)));
    }
    return ports;
}

TConfigDlg::TConfigDlg(TDialogOwner* owner, TConfigDlgHost& host) : TWykDialog("ConfigDlg", owner, false), host_(host)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    BuildForm();
    FormCreate();
}

void TConfigDlg::BuildForm()
{
    using ConfigDlg::Group, ConfigDlg::kOctetBoxLength, ConfigDlg::NamedCombo, ConfigDlg::NamedLabel, ConfigDlg::Std;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    auto* left = new QVBoxLayout;

    QVBoxLayout* body = nullptr;
    QFrame* model = Group("GroupBox2", this, body);
    auto* mg = new QGridLayout;
    byModel_ = new QRadioButton(model);
    byModel_->setObjectName("PrtModelRadBtn");
    byModel_->setChecked(true);
    auto* byModelLabel = new TClickLabel("PrtModelRadBtnLabel", model);
    modelBox_ = NamedCombo("ComboBox5", model, true);
    byHeader_ = new QRadioButton(model);
    byHeader_->setObjectName("SerialHdRadBtn");
    auto* byHeaderLabel = new TClickLabel("SerialHdRadBtnLabel", model);
    headerBox_ = NamedCombo("SerialHdCmbBox", model, true);
    headerBox_->setEnabled(false);
    // The radio buttons show their captions themselves; their separate
    // clickable labels stay hidden.
    byModelLabel->hide();
    byHeaderLabel->hide();
    // Each choice's box is named by its radio button's caption, which those
    // labels hold too.
    TAccessibleControl::SetCaption(modelBox_, byModelLabel);
    TAccessibleControl::SetCaption(headerBox_, byHeaderLabel);
    mg->addWidget(byModel_, 0, 0, 1, 2);
    mg->addWidget(modelBox_, 1, 1);
    mg->addWidget(byHeader_, 2, 0, 1, 2);
    mg->addWidget(headerBox_, 3, 1);
    mg->setColumnMinimumWidth(0, 18);
    mg->setColumnStretch(1, 1);
    body->addLayout(mg);
    left->addWidget(model);
    connect(byModel_, &QRadioButton::toggled, this, &TConfigDlg::PrtModelRadBtnClick);
    connect(byHeader_, &QRadioButton::toggled, this, &TConfigDlg::SerialHdRadBtnClick);
    connect(byModelLabel, &TClickLabel::Clicked, byModel_, [this] { byModel_->setChecked(true); });
    connect(byHeaderLabel, &TClickLabel::Clicked, byHeader_, [this] { byHeader_->setChecked(true); });
    connect(modelBox_, &QComboBox::currentTextChanged, this, &TConfigDlg::ComboBox5Change);
    connect(headerBox_, &QComboBox::currentTextChanged, this, &TConfigDlg::SerialHdCmbBoxChange);
    modelBox_->installEventFilter(this);
    headerBox_->installEventFilter(this);

    QFrame* lan = Group("GroupBox3", this, body);
    auto* ip = new QHBoxLayout;
    auto* ipLabel = new TClickLabel("IpAddLabel", lan);
    ipLabel->setCursor(Qt::ArrowCursor);
    connect(ipLabel, &TClickLabel::DoubleClicked, this, &TConfigDlg::IpAddLabelDblClick);
    ip->addWidget(ipLabel);
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(lan);
        e->setObjectName(QString("IpEdit%1").arg(i + 1));
        e->setMaxLength(kOctetBoxLength);
        e->setFixedWidth(44);
        e->setAlignment(Qt::AlignCenter);
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
        e->installEventFilter(this);
        // Up to 255, however the box's text comes in.
        new TFieldValidator(e, IpOctetTextAllowed);
        connect(e, &QLineEdit::textChanged, this, [e](const QString& text) {
            const QString after = QString::fromStdString(IpOctetAfterChange(Std(text)));
            if (after != text)
                e->setText(after);
        });
        ipEdits_[static_cast<std::size_t>(i)] = e;
        // The four parts of the address are read with its caption, each
        // told apart ("IP address, 1 of 4").
        TAccessibleControl::SetPartName(e, [i] { return MessageQText(ConfigDlg::kIpPartNames + i); });
        TAccessibleControl::SetValueCaptions(e, {ipLabel});
        ip->addWidget(e);
        if (i < 3)
            ip->addWidget(NamedLabel(QString("DotLabel%1").arg(i + 1), lan, "."));
    }
    ip->addStretch(1);
    body->addLayout(ip);
    // The mode and port of the link are fixed: their captions stay out of sight.
    body->addWidget(NamedLabel("Label11", lan));
    lan->findChild<QLabel*>("Label11")->hide();
    left->addWidget(lan);
    top->addLayout(left, 1);

    QFrame* serial = Group("GroupBox1", this, body);
    auto* sg = new QGridLayout;
    portBox_ = NamedCombo("ComboBox1", serial, false);
    baudBox_ = NamedCombo("ComboBox2", serial, false);
    baudBox_->addItems({"9600", "19200", "38400", "57600", "76800", "921600"});
    parityBox_ = NamedCombo("ComboBox3", serial, false);
    parityBox_->addItems({"None", "Odd Parity", "Even Parity"});
    timeoutBox_ = NamedCombo("ComboBox4", serial, false);
    timeoutBox_->addItems({"1000", "2000", "3000", "4000", "5000"});
    blockBox_ = NamedCombo("ComboBox6", serial, false);
    blockBox_->addItems({"1", "2", "3", "4"});
    const std::pair<const char*, QComboBox*> rows[] = {
        {"Label1", portBox_}, {"Label2", baudBox_}, {"Label3", parityBox_}, {"Label4", timeoutBox_},
        {"Label6", blockBox_}};
    int r = 0;
    for (const auto& row : rows) {
        QLabel* caption = NamedLabel(row.first, serial);
        TAccessibleControl::SetCaption(row.second, caption);
        sg->addWidget(caption, r, 0);
        sg->addWidget(row.second, r, 1);
        ++r;
    }
    findChild<QLabel*>("Label6")->hide();
    blockBox_->hide();
    blockBox_->setEnabled(false);
    sg->setColumnStretch(1, 1);
    body->addLayout(sg);
    body->addStretch(1);
    top->addWidget(serial, 1);
    root->addLayout(top);

    QFrame* folder = Group("GroupBox4", this, body);
    auto* fh = new QHBoxLayout;
    QLabel* folderLabel = NamedLabel("CfgFolderPathLabel", folder, "Folder");
    fh->addWidget(folderLabel);
    cfgFolder_ = new QLineEdit(folder);
    cfgFolder_->setObjectName("CfgFolderPathEdit");
    TAccessibleControl::SetCaption(cfgFolder_, folderLabel);
    cfgFolder_->setReadOnly(true);
    cfgFolder_->setStyleSheet("QLineEdit{background:#A6CAF0;}");
    fh->addWidget(cfgFolder_, 1);
    auto* browse = new QPushButton(folder);
    browse->setObjectName("FolderBrowseButton");
    connect(browse, &QPushButton::clicked, this, &TConfigDlg::FolderBrowseButtonClick);
    fh->addWidget(browse);
    body->addLayout(fh);
    body->addWidget(NamedLabel("Label12", folder));
    folder->findChild<QLabel*>("Label12")->hide();
    folder->findChild<QLabel*>("GroupBox4Label")->setText("Model file folder");
    root->addWidget(folder);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(this);
    ok->setObjectName("OkButton");
    ok->setMinimumWidth(100);
    ok->setDefault(true);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName("CancelButton");
    cancel->setMinimumWidth(100);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    root->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TConfigDlg::OkButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TConfigDlg::CancelButtonClick);
    setFixedWidth(570);
}

// ---------------------------------------------------------------- creation and showing

void TConfigDlg::LoadSerialBoxes()
{
    TZUFIniFile& ini = host_.IniFile();
    portBox_->clear();
    for (const std::string& p : ListSerialPorts())
        portBox_->addItem(QString::fromStdString(p));
    portBox_->setCurrentIndex(portBox_->findText(QString::fromStdString(ini.Port)));
    baudBox_->setCurrentIndex(baudBox_->findText(QString::number(ini.BaudRate)));
    parityBox_->setCurrentIndex(ini.Parity >= 0 && ini.Parity <= 2 ? ini.Parity : -1);
    timeoutBox_->setCurrentIndex(timeoutBox_->findText(QString::number(ini.Timeout)));
}

void TConfigDlg::SplitAddress()
{
    const TIpOctets octets = SplitIpAddress(host_.IniFile().IpAddress);
    for (std::size_t i = 0; i < octets.size(); ++i)
        ipEdits_[i]->setText(QString::fromStdString(octets[i]));
}

TIpOctets TConfigDlg::ShownOctets(const std::string& address)
{
    TIpOctets octets = SplitIpAddress(address);
    for (std::string& octet : octets)
        octet = IpOctetAfterChange(ConfigDlg::Std(QString::fromStdString(octet).left(ConfigDlg::kOctetBoxLength)));
    return octets;
}

void TConfigDlg::SetStartLanTarget(const TZUFIniFile& ini)
{
    LiveLanTarget().Set(JoinIpOctets(ShownOctets(ini.IpAddress)), TftpPortForModel(ini.CurrentModelName));
}

void TConfigDlg::FormCreate()
{
    // The run's LAN target was set at start (SetStartLanTarget); the dialog,
    // made at its first showing, leaves it as the run has it.
    TZUFIniFile& ini = host_.IniFile();
    LoadSerialBoxes();
    blockBox_->setCurrentIndex(blockBox_->findText(QString::fromStdString(ini.BlockNum)));
    ApplyTexts();
    SplitAddress();
    TftpMode = "Octet";
    FillModelLists();
}

void TConfigDlg::showEvent(QShowEvent* event)
{
    FormShow();
    TWykDialog::showEvent(event);
}

void TConfigDlg::FormShow()
{
    findChild<QPushButton*>("OkButton")->setFocus();
    adjustSize();
        FillModelLists();
    ArrangeGroups();
    SplitAddress();
    LoadSerialBoxes();
    cfgFolder_->setText(QString::fromStdString(host_.IniFile().CFGPass));
}

void TConfigDlg::ArrangeGroups()
{
    // The groups sit in their layout; the client ends 10 pixels under the buttons.
    layout()->setContentsMargins(10, 10, 10, 10);
}

std::string TConfigDlg::TftpIpAddress() const
{
    return LiveLanTarget().Host();
}

int TConfigDlg::TftpPort() const
{
    return LiveLanTarget().Port();
}

// ---------------------------------------------------------------- model lists

void TConfigDlg::ListSelectableModels(std::vector<std::string>& list)
{
    const std::string& configured = host_.IniFile().FileName;
    bool first = true;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        if (row.modelNumber == kModelNumberDisconnect)
            continue;
        list.push_back(row.modelName);
        if (!first && configured == row.modelName)
            ConfiguredModel = row.modelName;
        first = false;
    }
}

std::vector<std::string> TConfigDlg::Entries(const QComboBox* box)
{
    std::vector<std::string> entries;
    for (int i = 0; i < box->count(); ++i)
        entries.push_back(ConfigDlg::Std(box->itemText(i)));
    return entries;
}

void TConfigDlg::SelectEntry(QComboBox* box, const std::string& text)
{
    const int at = FindEntryNoCase(Entries(box), text);
    box->setCurrentIndex(at);
    if (at < 0)
        box->setEditText(QString());
}

void TConfigDlg::FillModelLists()
{
    const QSignalBlocker b1(modelBox_), b2(headerBox_);
    std::vector<std::string> models;
    ListSelectableModels(models);
    std::vector<std::string> tags;
    for (const std::string& m : models) {
        const std::string tag = MachineType.GetSerialTagByName(m);
        if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end())
            tags.push_back(tag);
    }
    std::sort(tags.begin(), tags.end());
    tags.insert(tags.begin(), "unknown");
    modelBox_->clear();
    for (const std::string& m : models)
        modelBox_->addItem(QString::fromStdString(m));
    headerBox_->clear();
    for (const std::string& t : tags)
        headerBox_->addItem(QString::fromStdString(t));

    const std::string& fileName = host_.IniFile().FileName;
    if (fileName == "unknown") {
        SelectEntry(modelBox_, "unknown");
        SelectEntry(headerBox_, "unknown");
    } else {
        SelectEntry(modelBox_, ConfiguredModel);
        SelectEntry(headerBox_, ConfiguredModel.empty() ? std::string() : MachineType.GetSerialTagByName(ConfiguredModel));
    }
    if (fileName == "disconnect") {
        modelBox_->setCurrentIndex(-1);
        modelBox_->setEditText(QString());
        headerBox_->setCurrentIndex(-1);
        headerBox_->setEditText(QString());
    }
    ShownModel = ConfigDlg::Std(modelBox_->currentText());
}

void TConfigDlg::RevertSelection()
{
    const QSignalBlocker b1(modelBox_), b2(headerBox_);
    if (host_.IniFile().FileName == "unknown") {
        SelectEntry(modelBox_, "unknown");
        SelectEntry(headerBox_, "unknown");
        return;
    }
    SelectEntry(modelBox_, ConfiguredModel);
    SelectEntry(headerBox_, MachineType.GetSerialTagByName(ConfiguredModel));
}

void TConfigDlg::ComboBox5Change()
{
    const QSignalBlocker b(headerBox_);
    const std::string model = ConfigDlg::Std(modelBox_->currentText());
    if (model == "unknown")
        SelectEntry(headerBox_, "unknown");
    else
        SelectEntry(headerBox_, MachineType.GetSerialTagByName(model));
}

void TConfigDlg::SerialHdCmbBoxChange()
{
    const QSignalBlocker b(modelBox_);
    const std::string header = ConfigDlg::Std(headerBox_->currentText());
    if (header == "unknown") {
        SelectEntry(modelBox_, "unknown");
        return;
    }
    const std::string model = MachineType.GetNameBySerial(header, 1);
    if (model != "-")
        SelectEntry(modelBox_, model);
}

void TConfigDlg::ComboBox5Exit()
{
    if (FindEntryNoCase(Entries(modelBox_), ConfigDlg::Std(modelBox_->currentText())) < 0)
        modelBox_->setEditText(QString());
    else
        ComboBox5Change();
}

void TConfigDlg::SerialHdCmbBoxExit()
{
    if (FindEntryNoCase(Entries(headerBox_), ConfigDlg::Std(headerBox_->currentText())) < 0)
        headerBox_->setEditText(QString());
    else
        SerialHdCmbBoxChange();
}

void TConfigDlg::PrtModelRadBtnClick()
{
    modelBox_->setEnabled(byModel_->isChecked());
    headerBox_->setEnabled(!byModel_->isChecked());
}

void TConfigDlg::SerialHdRadBtnClick()
{
    headerBox_->setEnabled(byHeader_->isChecked());
    modelBox_->setEnabled(!byHeader_->isChecked());
}

// ---------------------------------------------------------------- address boxes

bool TConfigDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == modelBox_)
            ComboBox5Exit();
        else if (watched == headerBox_)
            SerialHdCmbBoxExit();
    }
    if (event->type() != QEvent::KeyPress)
        return TWykDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == modelBox_ || watched == headerBox_) {
        if (enter) {
            OkButtonClick();
            return true;
        }
        return TWykDialog::eventFilter(watched, event);
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || std::find(ipEdits_.begin(), ipEdits_.end(), edit) == ipEdits_.end())
        return TWykDialog::eventFilter(watched, event);
    if (enter) {
        OkButtonClick();
        return true;
    }
    // The keys that type nothing (Backspace, the arrows, Tab, Escape, the
    // shortcuts) go to the box and the dialog.
    const QString text = TypedText(key);
    if (text.isEmpty())
        return false;
    if (text.size() != 1 || !text[0].isDigit() || text[0].unicode() > 0x7F)
        return true;  // only digits enter an octet box
    const int selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int selLength = static_cast<int>(edit->selectedText().size());
    return !IpOctetKeyAccepted(ConfigDlg::Std(edit->text()), edit->cursorPosition(), selStart, selLength,
                               static_cast<char>(text[0].unicode()));
}

void TConfigDlg::IpAddLabelDblClick()
{
    const char* const defaults[] = {"192", "168", "1", "253"};
    for (std::size_t i = 0; i < ipEdits_.size(); ++i)
        ipEdits_[i]->setText(defaults[i]);
}

bool TConfigDlg::CheckIpAddress()
{
    TIpOctets octets;
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = ConfigDlg::Std(ipEdits_[i]->text());
    if (!CheckIpOctets(octets))
        return false;
    for (std::size_t i = 0; i < octets.size(); ++i)
        ipEdits_[i]->setText(QString::fromStdString(octets[i]));
    return true;
}

void TConfigDlg::FolderBrowseButtonClick()
{
    std::string folder;
    if (AskFolder(GetMessageText(1318), folder))
        cfgFolder_->setText(QString::fromStdString(folder));
}

// ---------------------------------------------------------------- OK and Cancel

void TConfigDlg::OkButtonClick()
{
    using ConfigDlg::Std;
    TZUFIniFile& ini = host_.IniFile();

    TConfigOkInput in;
    for (std::size_t i = 0; i < in.Octets.size(); ++i)
        in.Octets[i] = Std(ipEdits_[i]->text());
    in.PreviousIpAddress = ini.IpAddress;
    in.ByModel = byModel_->isChecked();
    in.ModelBoxText = Std(modelBox_->currentText());
    in.HeaderBoxText = Std(headerBox_->currentText());
    in.ModelEntries = Entries(modelBox_);
    in.HeaderEntries = Entries(headerBox_);
    in.ShownModel = ShownModel;
    in.ModelOfHeader = [this](const std::string& header) { return MachineType.GetNameBySerial(header, 1); };

    // Every entry is checked and every question answered before anything is
    // written, so a refusal leaves the settings and the LAN target as they were.
    const TConfigOkDecision d = CheckConfigOk(in);
    if (d.RevertSelection)
        RevertSelection();
    if (!d.Accepted)
        return;

    for (std::size_t i = 0; i < d.Octets.size(); ++i)
        ipEdits_[i]->setText(QString::fromStdString(d.Octets[i]));
    if (d.ModelBoxFromHeader) {
        const QSignalBlocker b(modelBox_);
        SelectEntry(modelBox_, d.ModelText);
    }

    const TSerialChoice serial = ReadSerialChoice(Std(baudBox_->currentText()), parityBox_->currentIndex(),
                                                  Std(timeoutBox_->currentText()), Std(blockBox_->currentText()));
    if (!portBox_->currentText().isEmpty())
        ini.Port = Std(portBox_->currentText());
    ini.BaudRate = serial.BaudRate;
    ini.Parity = serial.Parity;
    ini.Timeout = serial.Timeout;
    ini.BlockNum = serial.BlockNum;
    ini.CFGPass = Std(cfgFolder_->text());
    host_.ApplySerialSettings();
    if (!ini.CFGPass.empty())
        host_.EnableModelFileChoices();

    LiveLanTarget().Set(d.IpAddress, TftpPortForModel(d.ModelText));
    TftpMode = "Octet";
    ini.IpAddress = d.IpAddress;

    bool autoSelect = false;
    if (d.AddressChanged) {
        if (AskAutoModelSelect(host_.TabAreaShown())) {
            autoSelect = true;
            if (OnAutoModelSelect)
                OnAutoModelSelect();
        }
    }
    // The header names no printer the tool may no longer reach: one at
    // another address, unless the link now looks for it, or of another model.
    const bool modelSwitch = d.ModelChanged && !autoSelect && ini.FileName != d.ModelText;
    if ((d.AddressChanged && !autoSelect) || modelSwitch)
        host_.ForgetLinkedPrinter();
    if (modelSwitch) {
        const bool reconnect = ini.FileName == "disconnect" && modelBox_->currentText().isEmpty();
        host_.SelectModel(reconnect ? std::string("disconnect") : d.ModelText);
    }
    host_.ShowLanTarget(QString::fromStdString(TftpIpAddress()));
    accept();
}

void TConfigDlg::CancelButtonClick()
{
    reject();
}

// ---------------------------------------------------------------- texts

void SetConfigDlgTexts(TConfigDlg* dlg)
{
    ApplyTextRows(dlg, {
        {"", 706},
        {"GroupBox1", 707, FontCharset}, {"GroupBox1Label", 707, FontCharset},
        {"GroupBox3", 708, FontCharset}, {"GroupBox3Label", 708, FontCharset},
        {"GroupBox2", 709, FontCharset}, {"GroupBox2Label", 709, FontCharset},
        {"Label1", 710, FontCharset}, {"Label2", 711, FontCharset}, {"Label3", 712, FontCharset},
        {"Label4", 713, FontCharset}, {"Label6", 714, FontCharset}, {"IpAddLabel", 717, FontCharset},
        {"Label11", 718, FontCharset}, {"Label12", 719, FontCharset},
        {"PrtModelRadBtnLabel", 715, FontCharset}, {"PrtModelRadBtn", 715, FontCharset},
        {"SerialHdRadBtnLabel", 716, FontCharset}, {"SerialHdRadBtn", 716, FontCharset},
        {"CancelButton", 724, 3},
    });
    ApplyFonts(dlg, {"OkButton", "FolderBrowseButton"}, 3);
    // The OK and browse buttons keep their form captions.
    if (auto* ok = dlg->findChild<QPushButton*>("OkButton"); ok && ok->text().isEmpty())
        ok->setText("OK");
    if (auto* b = dlg->findChild<QPushButton*>("FolderBrowseButton")) {
        if (b->text().isEmpty())
            b->setText("...");
        b->setAccessibleName(MessageQText(ConfigDlg::kFolderBrowseName));
    }
}

void TConfigDlg::SetTexts()
{
    SetConfigDlgTexts(this);
}
