// The controls of the page sheets that the main window itself drives (the
// information panels, the setup sub-tabs, the log-analysis cards and their
// columns, the monitoring menu, the compare lists, the main-board check page),
// and the handlers of those sheets.
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"

#include "common/ClickLabel.h"
#include "common/FileDlgInfo.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "listup/ValueFormat.h"
#include "mainform/FirmwareVersionText.h"
#include "mainform/TabNavigation.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QColor kSetupRow(0xF0, 0xF0, 0xF0);
const QColor kShade(230, 230, 230);

QLabel* NamedLabel(const QString& name, QWidget* parent, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* NamedButton(const QString& name, QWidget* parent, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QTreeWidget* NamedList(const QString& name, QWidget* parent, int columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // Every second row shaded light grey on the list's own background.
    list->setAlternatingRowColors(true);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, QColor(240, 240, 240));
    pal.setColor(QPalette::AlternateBase, kShade);
    list->setPalette(pal);
    return list;
}

QVBoxLayout* SheetLayout(QWidget* sheet)
{
    if (auto* v = qobject_cast<QVBoxLayout*>(sheet->layout()))
        return v;
    auto* v = new QVBoxLayout(sheet);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    return v;
}

// A row of the page's own command buttons.
QHBoxLayout* CommandRow(QVBoxLayout* v, QWidget* sheet, const QString& name)
{
    auto* row = new QWidget(sheet);
    row->setObjectName(name);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(8, 4, 8, 4);
    v->addWidget(row);
    return h;
}

// Log cards: card code, list name part, column count.
struct TLogCard {
    const char* Code;
    const char* List;
    int Columns;
};
const TLogCard kLogCards[] = {
    {"FVU", "Fvl", 6}, {"ICV", "Icl", 6}, {"UCS", "Ucs", 6}, {"PUS", "Pus", 11}, {"OBD", "Obd", 6},
    {"RCV", "Rcv", 6}, {"IKC", "Ikl", 6}, {"OPT", "Opl", 6}, {"HDR", "Hrl", 9},  {"WTF", "Wtf", 6},
    {"SKC", "Skc", 6}, {"MBR", "Mrl", 11}, {"IED", "Ied", 6}, {"PRT", "Prt", 6},
};

// Monitor panels of the monitoring page: panel, button, caption label, Tag.
struct TMonitorButton {
    const char* Panel;
    const char* Button;
    const char* Label;
    int Tag;
};
const TMonitorButton kMonitorButtons[] = {
    {"MN_Menu_InkSysPanel", "InkSysBitBtn", "InkSysLabel", 0},
    {"MN_Menu_SmtChipPanel", "SmtChipBitBtn", "SmtChipLabel", 1},
    {"MN_Menu_HeaterSysPanel", "HeaterSysBitBtn", "HeaterSysLabel", 2},
    {"MN_Menu_SensorPanel", "SensorBitBtn", "SensorLabel", 3},
};

void ApplyColumn(QTreeWidget* list, const TColumnWidth& c)
{
    if (!list || c.Column >= list->columnCount())
        return;
    QHeaderView* header = list->header();
    header->setMinimumSectionSize(0);
    list->setColumnWidth(c.Column, c.Width);
    list->setColumnHidden(c.Column, c.Max == 1 && c.Width == 0);
}

}  // namespace

void TMainForm::BuildMenuPages()
{
    guiControl_.SetForm(this);
    TGuiControl::BuildMeasureLabel(this);
    auto sheet = [this](const char* name) { return findChild<QWidget*>(name); };

    // The parameter edit and compare sheets are built by their pages.

    // Setup information: information panel, sub-tab row and the two cards.
    if (QWidget* s = sheet("TabSheet_SIR")) {
        QVBoxLayout* v = SheetLayout(s);
        QHBoxLayout* cmd = CommandRow(v, s, "SU_ToolBar");
        cmd->addWidget(NamedButton("SU_RecvButton", s, "Recv"));
        cmd->addWidget(NamedButton("SU_SaveButton", s, "Save"));
        cmd->addStretch(1);
        auto* row = new TPanel("PRPC_SU_CD_BasePanel", s, kSetupRow);
        row->setFixedHeight(28);
        auto* toolBar = new QWidget(row);
        toolBar->setObjectName("PRPC_SU_CD_DmyBtnToolBar");
        toolBar->setGeometry(0, 0, 1, 1);
        NamedLabel("PRPC_SU_TabWidthGgLabel", row)->hide();
        for (const char* code : {"CNT", "UTP"}) {
            const QString key = QString("PRPC_SU_CD_") + code + "_";
            auto* button = NamedButton(key + "DummyButton", toolBar, {});
            button->setFlat(true);
            auto* face = new TPanel(key + "DummyPanel", row, kSetupRow);
            face->setGeometry(0, 0, 100, 28);
            auto* label = new TClickLabel(key + "DummyLabel", face);
            label->setAlignment(Qt::AlignCenter);
            label->setCursor(Qt::PointingHandCursor);
            label->setText(code == std::string("CNT") ? MessageQText(507) : QString());
            new TPanel(key + "BtmPanel", face, QColor(0xD0, 0xD0, 0xD0));
        }
        v->addWidget(row);
        auto* cards = new QStackedWidget(s);
        cards->setObjectName("SU_CardPanel");
        auto* cnt = new QWidget;
        cnt->setObjectName("Card_CNT");
        auto* cv = new QVBoxLayout(cnt);
        auto* setupMemo = new QPlainTextEdit(cnt);
        setupMemo->setObjectName("SetupMemo");
        cv->addWidget(setupMemo);
        auto* utp = new QWidget;
        utp->setObjectName("Card_UTP");
        auto* uv = new QVBoxLayout(utp);
        auto* target = new QComboBox(utp);
        target->setObjectName("UT_ListUpTgtComboBox");
        uv->addWidget(target, 0, Qt::AlignLeft);
        auto* userMemo = new QPlainTextEdit(utp);
        userMemo->setObjectName("UserTypeMemo");
        uv->addWidget(userMemo, 1);
        cards->addWidget(cnt);
        cards->addWidget(utp);
        v->addWidget(cards, 1);
        TGuiControl::BuildInfoPanel(s, "SU_");
    }

    // Adjustment parameters.
    if (QWidget* s = sheet("TabSheet_APR")) {
        QVBoxLayout* v = SheetLayout(s);
        QHBoxLayout* cmd = CommandRow(v, s, "AP_ToolBar");
        cmd->addWidget(NamedButton("AP_RecvButton", s, "Recv"));
        cmd->addStretch(1);
        v->addWidget(NamedList("AP_ListView", s, 4), 1);
        TGuiControl::BuildInfoPanel(s, "AP_");
    }

    // Log analysis: browse target, the fourteen cards and their lists.
    if (QWidget* s = sheet("TabSheet_LGA")) {
        QVBoxLayout* v = SheetLayout(s);
        QHBoxLayout* cmd = CommandRow(v, s, "LA_ToolBar");
        cmd->addWidget(NamedButton("LA_RecvButton", s, "Recv"));
        auto* combo = new QComboBox(s);
        combo->setObjectName("LT_BrowseTgtComboBox");
        combo->setMinimumWidth(220);
        cmd->addWidget(combo);
        cmd->addStretch(1);
        auto* cards = new QStackedWidget(s);
        cards->setObjectName("LA_CardPanel");
        for (const TLogCard& c : kLogCards) {
            auto* card = new QWidget;
            card->setObjectName(QString("Card_") + c.Code);
            auto* cv = new QVBoxLayout(card);
            cv->setContentsMargins(8, 4, 8, 4);
            const QString list = QString("LA_") + c.List;
            if (QString(c.List) == "Pus") {
                auto* summary = new QWidget(card);
                summary->setObjectName("LA_PusSummaryPanel");
                summary->setFixedHeight(22);
                for (const TPusGroupDef& g : PusGroupDefs) {
                    new TPanel(g.Separator, summary);
                    NamedLabel(g.Title, summary, QString(g.Title).mid(3, 3));
                    new TPanel(g.Gap, summary);
                    NamedLabel(g.Count, summary, "-");
                }
                cv->addWidget(summary);
            }
            if (QString(c.List) == "Hrl") {
                auto* options = new QWidget(card);
                auto* oh = new QHBoxLayout(options);
                oh->setContentsMargins(0, 0, 0, 0);
                for (const auto& [box, text] : {std::pair{"LA_HrlThsdSepCheckBox", "3桁区切り"},
                                                std::pair{"LA_HrlAlzModeCheckBox", "解析モード"}}) {
                    auto* check = new QCheckBox(options);
                    check->setObjectName(box);
                    auto* label = new TClickLabel(QString(box) + "Label", options);
                    label->setText(QString::fromUtf8(text));
                    connect(label, &TClickLabel::Clicked, check, [check] { check->setChecked(!check->isChecked()); });
                    oh->addWidget(check);
                    oh->addWidget(label);
                }
                oh->addStretch(1);
                cv->addWidget(options);
            }
            cv->addWidget(NamedList(list + "ListView", card, c.Columns), 1);
            cv->addWidget(NamedLabel(list + "StatusBarLabel", card));
            cards->addWidget(card);
        }
        // The rows of the recovery card are shaded in groups of three.
        if (auto* rcv = cards->findChild<QTreeWidget*>("LA_RcvListView"))
            rcv->setAlternatingRowColors(false);
        v->addWidget(cards, 1);
        connect(combo, &QComboBox::currentTextChanged, this, [this] { LT_BrowseTgtComboBoxChange(); });
        TGuiControl::BuildInfoPanel(s, "LA_");
    }

    // Error history.
    if (QWidget* s = sheet("TabSheet_ELR")) {
        QVBoxLayout* v = SheetLayout(s);
        QHBoxLayout* cmd = CommandRow(v, s, "EL_ToolBar");
        cmd->addWidget(NamedButton("EL_RecvButton", s, "Recv"));
        cmd->addStretch(1);
        v->addWidget(NamedList("EL_ListView", s, 6), 1);
        v->addWidget(NamedLabel("EL_StatusBarLabel", s));
        TGuiControl::BuildInfoPanel(s, "EL_");
    }

    // Panel information.
    if (QWidget* s = sheet("TabSheet_PNR")) {
        QVBoxLayout* v = SheetLayout(s);
        QHBoxLayout* cmd = CommandRow(v, s, "PN_ToolBar");
        cmd->addWidget(NamedButton("PN_RecvButton", s, "Recv"));
        cmd->addStretch(1);
        auto* pictures = new QTabWidget(s);
        pictures->setObjectName("PN_PageControl");
        pictures->hide();
        v->addWidget(pictures, 1);
        v->addStretch(1);
        TGuiControl::BuildInfoPanel(s, "PN_");
    }

    // Monitoring information: the menu of the four monitor panels.
    if (QWidget* s = sheet("TabSheet_MON")) {
        QVBoxLayout* v = SheetLayout(s);
        QHBoxLayout* cmd = CommandRow(v, s, "MN_ToolBar");
        cmd->addWidget(NamedButton("MN_RecvButton", s, "Recv"));
        cmd->addStretch(1);
        auto* menu = new QWidget(s);
        menu->setObjectName("MN_MenuBasePanel");
        menu->setMinimumHeight(4 * 44 + 10);
        for (const TMonitorButton& m : kMonitorButtons) {
            auto* panel = new QWidget(menu);
            panel->setObjectName(m.Panel);
            panel->setGeometry(8, 5, 260, 44);
            auto* button = NamedButton(m.Button, panel, {});
            button->setGeometry(0, 4, 36, 36);
            button->setProperty("Tag", m.Tag);
            button->setEnabled(false);
            NamedLabel(m.Label, panel, QString(m.Label).remove("Label"))->setGeometry(44, 4, 210, 36);
            connect(button, &QPushButton::clicked, this, [this, button] { MonInfoMenuBitBtnClick(button); });
        }
        v->addWidget(menu);
        v->addStretch(1);
        TGuiControl::BuildInfoPanel(s, "MN_");
    }

    // Speed ripple.
    if (QWidget* s = sheet("TabSheet_RPL")) {
        QVBoxLayout* v = SheetLayout(s);
        auto* memo = new QPlainTextEdit(s);
        memo->setObjectName("RippleMemo");
        memo->setReadOnly(true);
        v->addWidget(memo, 1);
        TGuiControl::BuildInfoPanel(s, "SR_");
    }

    // Main-board check.
    if (QWidget* s = sheet("TabSheet_MBC")) {
        QVBoxLayout* v = SheetLayout(s);
        auto* body = new QWidget(s);
        body->setObjectName("BC_OpltBodyPanel");
        auto* h = new QHBoxLayout(body);
        auto* left = new QWidget(body);
        auto* lv = new QVBoxLayout(left);
        auto* bsn = new QGroupBox(left);
        bsn->setObjectName("BC_BsnGroupBox");
        auto* bl = new QVBoxLayout(bsn);
        bl->addWidget(NamedLabel("BC_BsnGroupBoxLabel", bsn));
        auto* serial = new QLineEdit(bsn);
        serial->setObjectName("BC_BdSerialEdit");
        bl->addWidget(serial);
        lv->addWidget(bsn);
        auto* ope = new QGroupBox(left);
        ope->setObjectName("BC_OpeGroupBox");
        auto* ol = new QVBoxLayout(ope);
        ol->addWidget(NamedLabel("BC_OpeGroupBoxLabel", ope));
        ol->addWidget(NamedLabel("BC_OpeMaskPanel", ope));
        for (int step = 1; step <= 5; ++step)
            ol->addWidget(NamedButton(QString("BC_Stp%1Button").arg(step), ope, QString("Step.%1").arg(step)));
        ol->addWidget(NamedButton("BC_ResetButton", ope, "Reset"));
        NamedLabel("BC_Image2", ope);
        lv->addWidget(ope);
        auto* opt = new QGroupBox(left);
        opt->setObjectName("BC_OptGroupBox");
        auto* pl = new QHBoxLayout(opt);
        pl->addWidget(NamedLabel("BC_OptGroupBoxLabel", opt));
        auto* hold = new QCheckBox(opt);
        hold->setObjectName("BC_OpeHoldCheckBox");
        pl->addWidget(hold);
        pl->addWidget(NamedLabel("BC_OpeHoldCheckBoxLabel", opt));
        lv->addWidget(opt);
        lv->addStretch(1);
        h->addWidget(left);
        auto* hst = new QGroupBox(body);
        hst->setObjectName("BC_HstGroupBox");
        auto* hl = new QVBoxLayout(hst);
        hl->addWidget(NamedLabel("BC_HstGroupBoxLabel", hst));
        hl->addWidget(NamedLabel("BC_HGB_ModelLabel", hst));
        hl->addWidget(NamedList("BC_ListView", hst, 6), 1);
        h->addWidget(hst, 1);
        v->addWidget(body, 1);
    }

    // Sheet show handlers: the parameter tab row only under the parameter pages.
    navigation_ = std::make_unique<TTabNavigation>(*this);
    navigation_->Install();
    for (const char* n : {"BP_", "SU_", "AP_", "LA_", "EL_", "PN_", "MN_", "SR_"}) {
        const QString p = n;
        if (auto* open = findChild<QLabel*>(p + "Info_OpenImage"))
            open->installEventFilter(this);
        if (auto* close = findChild<QLabel*>(p + "Info_CloseImage"))
            close->installEventFilter(this);
    }
    connect(this, &TMainForm::InfoPanelRelayout, this, [this](QWidget* panel) { guiControl_.LayoutInfoPanel(panel); });
    // Automatic model selection from the Setup menu and the model label.
    if (auto* autoSelect = findChild<QAction*>("AutoModelSelect"))
        connect(autoSelect, &QAction::triggered, this, [this] { AutoModelSelectClick(); });
    if (auto* model = findChild<TClickLabel*>("PModelLabel"))
        connect(model, &TClickLabel::Clicked, this, [this] { AutoModelSelectClick(); });
    // A dropped file goes to the page that is showing.
    SetDropHandler([this](const QStringList& files) { DropFileToPage(files.first(), mapFromGlobal(QCursor::pos())); });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The open and close pictures of the information panels.
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString name = watched->objectName();
        if (name.endsWith("Info_OpenImage"))
            guiControl_.InfoOpenImageClick(static_cast<QWidget*>(watched));
        else if (name.endsWith("Info_CloseImage"))
            guiControl_.InfoCloseImageClick(static_cast<QWidget*>(watched));
    }
    return QMainWindow::eventFilter(watched, event);
}

std::string TMainForm::GetFirmwareVersionText(unsigned seriesCode, const std::string& main, const std::string& sub)
{
    return ::GetFirmwareVersionText(seriesCode, main, sub);
}

std::string TMainForm::GetOperatingTimeText(const std::string& counters)
{
    return ::GetOperatingTimeText(counters);
}

void TMainForm::FillLogBrowseTargetCombo(const std::string& modelName)
{
    auto* combo = findChild<QComboBox*>("LT_BrowseTgtComboBox");
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    combo->clear();
    for (int id : LogBrowseTargets(*iniFile_, modelName))
        combo->addItem(MessageQText(id));
    combo->setMaxVisibleItems(std::max(1, combo->count()));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    LT_BrowseTgtComboBoxChange();
}

void TMainForm::LT_BrowseTgtComboBoxChange()
{
    auto* combo = findChild<QComboBox*>("LT_BrowseTgtComboBox");
    auto* cards = findChild<QStackedWidget*>("LA_CardPanel");
    if (!combo || !cards)
        return;
    const QString text = combo->currentText();
    for (int id = LOG_CARD_FIRST_MESSAGE; id < LOG_CARD_FIRST_MESSAGE + LOG_CARD_COUNT; ++id)
        if (text == MessageQText(id))
            if (QWidget* card = cards->findChild<QWidget*>(QString::fromStdString("Card_" + LogCardCode(id))))
                cards->setCurrentWidget(card);
}

void TMainForm::SetLogAnalysisLayout(const std::string& modelName)
{
    const TLogAnalysisLayout layout = GetLogAnalysisLayout(modelName);
    // Each block stands alone: a fault in one is shown and the next still runs.
    auto guarded = [](const char* prefix, const std::function<void()>& block) {
        try {
            block();
        } catch (const std::exception& e) {
            ShowMessageBox(std::string(prefix) + e.what(), "", MB_OK | MB_ICONERROR);
        }
    };
    guarded("①UI更新中にエラーが発生しました: ", [&] {
        for (const TColumnWidth& c : layout.FvlColumns)
            ApplyColumn(findChild<QTreeWidget*>("LA_FvlListView"), c);
    });
    guarded("②UI更新中にエラーが発生しました: ", [&] {
        int x = 0;
        for (size_t g = 0; g < PusGroupDefs.size(); ++g) {
            const TPusGroupDef& def = PusGroupDefs[g];
            const bool shown = layout.PusGroupShown[g];
            for (const char* name : {def.Separator, def.Title, def.Gap, def.Count}) {
                QWidget* w = findChild<QWidget*>(name);
                if (!w)
                    continue;
                int width = 0;
                if (shown) {
                    if (name == def.Separator)
                        width = def.SeparatorWidth;
                    else if (name == def.Gap)
                        width = def.GapWidth;
                    else if (auto* l = qobject_cast<QLabel*>(w))
                        width = l->sizeHint().width();
                }
                w->setGeometry(x, 0, width, 22);
                w->setVisible(width > 0);
                x += width;
            }
        }
        for (const TColumnWidth& c : layout.PusColumns)
            ApplyColumn(findChild<QTreeWidget*>("LA_PusListView"), c);
    });
    guarded("③UI更新中にエラーが発生しました: ", [&] {
        if (auto* box = findChild<QCheckBox*>("LA_HrlAlzModeCheckBox")) {
            box->setChecked(false);
            box->show();
        }
        if (QWidget* label = findChild<QWidget*>("LA_HrlAlzModeCheckBoxLabel"))
            label->show();
        for (const TColumnWidth& c : layout.HrlColumns)
            ApplyColumn(findChild<QTreeWidget*>("LA_HrlListView"), c);
    });
    guarded("④UI更新中にエラーが発生しました: ", [&] {
        for (const TColumnWidth& c : layout.MrlColumns)
            ApplyColumn(findChild<QTreeWidget*>("LA_MrlListView"), c);
    });
}

void TMainForm::SetMonitoringMenu(const std::string& modelName, int seriesCode)
{
    const TMonitoringMenuLayout menu = GetMonitoringMenuLayout(*iniFile_, modelName, seriesCode);
    const bool shown[] = {menu.InkSys, menu.SmtChip, menu.HeaterSys, menu.Sensor};
    int top = MonitoringMenuFirstTop;
    for (size_t i = 0; i < std::size(kMonitorButtons); ++i) {
        QWidget* panel = findChild<QWidget*>(kMonitorButtons[i].Panel);
        if (!panel)
            continue;
        panel->setVisible(shown[i]);
        if (!shown[i])
            continue;
        panel->move(panel->x(), top);
        top += panel->height();
    }
    if (auto* caption = findChild<QLabel*>("HeaterSysLabel"))
        caption->setText(QString::fromStdString(menu.HeaterCaption));
}

void TMainForm::FillListUpTargetCombo(int seriesCode, const std::string& modelName, bool rotary)
{
    const TListUpTargets targets = GetListUpTargets(*iniFile_, seriesCode, modelName, rotary);
    if (auto* label = findChild<QLabel*>("PRPC_SU_CD_UTP_DummyLabel"))
        label->setText(MessageQText(targets.SubTabCaptionId));
    auto* combo = findChild<QComboBox*>("UT_ListUpTgtComboBox");
    if (!combo)
        return;
    combo->clear();
    combo->setFixedWidth(targets.Width);
    for (const TListUpTarget& t : targets.Entries)
        combo->addItem(QString::fromStdString(t.Text()));
    combo->setMaxVisibleItems(std::max(1, combo->count()));
}

void TMainForm::MonInfoMenuBitBtnClick(QWidget* sender)
{
    // The monitors then show the page's own monitoring record.
    ServiceMenu().Functions().MonitoringSourceFlag = 0;
    const int tag = sender ? sender->property("Tag").toInt() : -1;
    if (tag < 0 || tag >= static_cast<int>(std::size(kMonitorButtons)))
        return;
    // The monitor dialogs open through their handlers once they exist.
    const auto it = monitorHandlers_.find(tag);
    if (it != monitorHandlers_.end() && it->second) {
        const QLabel* caption = findChild<QLabel*>(kMonitorButtons[tag].Label);
        it->second(caption ? caption->text() : QString());
    }
}
