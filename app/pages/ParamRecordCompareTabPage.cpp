#include "pages/ParamRecordCompareTabPage.h"

#include "common/AccessibleControl.h"
#include "report/ReportParamImage.h"
#include "common/NamedWidget.h"
#include "common/PcHelpers.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "pages/ParamFileOpen.h"
#include "pages/ParamPageHost.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace ParamRecordCompareTabPage {

enum : int {
    MAIN_TAB_BKUP_PRM_COMP_CAP = 134,
    COMP_LABEL_PRM_SIZE_CAP = 686,
    COMP_LABEL_PRM_RCD_CAP = 687,
    COMP_LABEL_PRM_SIZE_R_CAP = 688,
    COMP_LABEL_PRM_RCD_R_CAP = 689,
    MSGBOX_DISP_DATA_CLR_CONF = 1216,
    MSGBOX_MODEL_DATA_CHANGE_CONF = 1219,
    MSGBOX_LIST_UP_FIN = 1263,
    PC_ACC_PRM1_MODEL = 2006,
    PC_ACC_PRM2_MODEL = 2007,
    PC_ACC_PRM1_FILE = 2008,
    PC_ACC_PRM2_FILE = 2009,
    PC_ACC_PRM1_OPEN = 837,
    PC_ACC_PRM2_OPEN = 838,
    MSGBOX_MODEL_DATA_FILE_NOT_OPEN = 1295,
    TTL_MODEL_DATA_CHANGE_CONF = 1359,
    TTL_DISP_DATA_CLR_CONF = 1386,
    TTL_MODEL_DATA_OPEN_ERROR = 1392,
    MSGBOX_PRCP_FILEOPEN_CSVFILE_NG = 1406,
    MSGBOX_PRCP_FILEOPEN_PIEFILE_NG = 1407,
    MSGBOX_PRCP_FILEOPEN_RDIFILE_NG = 1408,
    MSGBOX_COMPARE_START_CONF = 1712,
    MSGBOX_PARAM_COMPARE_FIN = 1719,
    MSGBOX_PARAM_DATA_NO_LIST = 1720,
    TTL_PARAM_DATA_CONF = 1721,
    TTL_PARAM_COMPARE_CONF = 1722,
};

constexpr int ImageHeaderBytes = 512;
const QColor NoDataColour(0x50, 0x50, 0x50);
const QColor ListColour(0xF0, 0xF0, 0xF0);
const char* const BrowseFilter =
    "Target files (*.prm *.csv *.pie *.rdi);;Parameter files (*.prm);;"
    "Printer info. and error log csv files (*.csv);;Printer info. and error log files (*.pie);;"
    "Remote diagnosis info. files (*.rdi)";

// The row colour of a compare mark on a side; invalid for no mark.
QColor MarkColour(const std::string& mark, int side)
{
    if (mark == CMP_MARK_EQUAL)
        return ListColour;
    if (mark == CMP_MARK_DATA)
        return QColor(0xDD, 0xA0, 0xDD);
    if (mark == CMP_MARK_SIZE)
        return QColor(0xF0, 0xE6, 0x8C);
    if (mark == CMP_MARK_ONLY_HERE)
        return side == 1 ? QColor(0x87, 0xCE, 0xEB) : QColor(0xC8, 0xF7, 0xC5);
    return {};
}

std::string Msg(int id)
{
    return GetMessageText(id);
}

// Refills a side's model combo whenever it gets the focus.
class TComboEnter final : public QObject {
public:
    TComboEnter(TParamRecordCompareTabPage& page, int side) : QObject(&page), page_(page), side_(side) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            page_.ModelComboBoxEnter(side_);
        return false;
    }

private:
    TParamRecordCompareTabPage& page_;
    int side_;
};

}  // namespace ParamRecordCompareTabPage

TParamRecordCompareTabPage::TParamRecordCompareTabPage(TParamPageHost& host, QWidget* sheet)
    : QObject(sheet), host_(host), sheet_(sheet)
{
    auto* v = new QVBoxLayout(sheet);
    v->setContentsMargins(8, 4, 8, 4);
    auto* bar = Named<QWidget>("PC_ToolBar", sheet);
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(0, 0, 0, 0);
    auto* clear = Named<QToolButton>("BP_C_ClearButton", bar);
    clear->setText("Clear");
    auto* theme = Named<QToolButton>("PC_ThemeChangeButton", bar);
    theme->setText("Layout");
    auto* compare = Named<QPushButton>("CompareButton", bar);
    compare->setText("Compare");
    bl->addWidget(clear);
    bl->addWidget(theme);
    bl->addWidget(compare);
    bl->addSpacing(16);
    for (const char* n : {"Data_Label", "Size_Label", "Prm1_Label", "Prm2_Label"}) {
        auto* caption = Named<QLabel>(QString(n) + "Ttl", bar);
        caption->setText(QString(n).remove("_Label"));
        auto* value = Named<QLabel>(n, bar);
        value->setText("-");
        bl->addWidget(caption);
        bl->addWidget(value);
    }
    bl->addStretch(1);
    v->addWidget(bar);
    auto* title = Named<QLabel>("PC_SubTtlLabel", sheet);
    title->setText("Parameters List");
    // The list title is in the regular weight, as on the edit page, whatever
    // weight the tab row above passes down to the sheet.
    QFont regular = title->font();
    regular.setWeight(QFont::Normal);
    title->setFont(regular);
    v->addWidget(title);
    splitter_ = Named<QSplitter>("PC_ListPanel", sheet);
    splitter_->addWidget(BuildSide(1, splitter_));
    splitter_->addWidget(BuildSide(2, splitter_));
    // The two lists are the parameters list the title names; each file's
    // model choice and box show a value alone, and are named by which file
    // they hold (a combo box on this desktop is read by its item, and
    // described by that name).
    using namespace ParamRecordCompareTabPage;
    for (int side : {1, 2}) {
        TAccessibleControl::SetCaption(lists_[Index(side)], title);
        const QString model = MessageQText(side == 1 ? PC_ACC_PRM1_MODEL : PC_ACC_PRM2_MODEL);
        combos_[Index(side)]->setAccessibleName(model);
        combos_[Index(side)]->setAccessibleDescription(model);
        paths_[Index(side)]->setAccessibleName(MessageQText(side == 1 ? PC_ACC_PRM1_FILE : PC_ACC_PRM2_FILE));
        // Its "..." button by what it chooses.
        if (auto* browse = splitter_->findChild<QToolButton*>(QString("PC_Prm%1OpenToolButton").arg(side)))
            browse->setAccessibleName(MessageQText(side == 1 ? PC_ACC_PRM1_OPEN : PC_ACC_PRM2_OPEN));
    }
    v->addWidget(splitter_, 1);

    connect(theme, &QToolButton::clicked, this, &TParamRecordCompareTabPage::ThemeChangeButtonClick);
    connect(compare, &QPushButton::clicked, this, &TParamRecordCompareTabPage::Compare);
    const bool cfg = !host_.IniFile().CFGPass.empty();
    for (QComboBox* c : combos_)
        c->setEnabled(cfg);
    Clear();
}

QWidget* TParamRecordCompareTabPage::BuildSide(int side, QWidget* parent)
{
    const QString n = QString::number(side);
    auto* panel = Named<QWidget>("PC_Prm" + n + "ListPanel", parent);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    QComboBox*& combo = combos_[Index(side)];
    combo = Named<QComboBox>("PC_ModelComboBox_Prm" + n, panel);
    combo->setMinimumWidth(160);
    combo->installEventFilter(new ParamRecordCompareTabPage::TComboEnter(*this, side));
    connect(combo, &QComboBox::activated, this, [this, side] { ChangeModelData(side); });
    head->addWidget(combo);
    QLineEdit*& path = paths_[Index(side)];
    path = Named<QLineEdit>("PC_Prm" + n + "FilePathEdit", panel);
    path->setReadOnly(true);
    head->addWidget(path, 1);
    auto* browse = Named<QToolButton>("PC_Prm" + n + "OpenToolButton", panel);
    browse->setText("...");
    connect(browse, &QToolButton::clicked, this, [this, side] { BrowseButtonClick(side); });
    head->addWidget(browse);
    v->addLayout(head);
    auto* counts = new QHBoxLayout;
    counts->addWidget(Named<QLabel>("Prm" + n + "RcdSize", panel));
    counts->addWidget(Named<QLabel>("Prm" + n + "RcdNum", panel));
    counts->addStretch(1);
    v->addLayout(counts);

    QTreeWidget*& list = lists_[Index(side)];
    list = Named<QTreeWidget>("PC_ListView" + n, panel);
    list->setColumnCount(6);
    list->setHeaderLabels({"ID[HEX]", "ID[DEC]", QString::fromUtf8("説明"), QString::fromUtf8("サイズ[DEC]"),
                           QString::fromUtf8("データ[HEX]"), QString::fromUtf8("コンペア結果")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {65, 65, 90, 80, 200};
    for (int c = 0; c < 5; ++c)
        list->setColumnWidth(c, widths[c]);
    list->setColumnHidden(5, true);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, ParamRecordCompareTabPage::ListColour);
    list->setPalette(p);
    v->addWidget(list, 1);
    return panel;
}

QWidget* TParamRecordCompareTabPage::Find(const QString& name) const
{
    return sheet_->findChild<QWidget*>(name);
}

void TParamRecordCompareTabPage::SetTitleColour(const QColor& colour)
{
    static_cast<QLabel*>(Find("PC_SubTtlLabel"))->setStyleSheet(QString("color: %1;").arg(colour.name()));
}

void TParamRecordCompareTabPage::ShowRows(int side)
{
    QTreeWidget* list = lists_[Index(side)];
    list->setUpdatesEnabled(false);
    list->clear();
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QList<QTreeWidgetItem*> items;
    for (const TCompareRow& row : rows_[Index(side)]) {
        auto* item = new QTreeWidgetItem;
        const std::string cells[] = {row.IdHex, row.IdDec, row.Name, row.Size, row.Data, row.Mark};
        for (int c = 0; c < 6; ++c) {
            item->setText(c, QString::fromStdString(cells[c]));
            if (c != 2)
                item->setFont(c, fixed);
        }
        const QColor colour = ParamRecordCompareTabPage::MarkColour(row.Mark, side);
        if (colour.isValid())
            for (int c = 0; c < 6; ++c)
                item->setBackground(c, colour);
        items << item;
    }
    list->addTopLevelItems(items);
    list->setUpdatesEnabled(true);
}

void TParamRecordCompareTabPage::Clear()
{
    using ParamRecordCompareTabPage::COMP_LABEL_PRM_RCD_CAP, ParamRecordCompareTabPage::COMP_LABEL_PRM_SIZE_CAP,
          ParamRecordCompareTabPage::Msg, ParamRecordCompareTabPage::NoDataColour;
    SetTitleColour(NoDataColour);
    for (int side : {1, 2}) {
        paths_[Index(side)]->clear();
        rows_[Index(side)].clear();
        ShowRows(side);
        TZUFParamData& set = host_.ParamSet(side == 1 ? 5 : 6);
        set.Image.clear();
        set.Records.clear();
        set.ImageSize = 0;
        const QString n = QString::number(side);
        static_cast<QLabel*>(Find("Prm" + n + "RcdSize"))->setText(QString::fromStdString(Msg(COMP_LABEL_PRM_SIZE_CAP)));
        static_cast<QLabel*>(Find("Prm" + n + "RcdNum"))->setText(QString::fromStdString(Msg(COMP_LABEL_PRM_RCD_CAP)));
    }
}

std::vector<TTabPage::TCommandButton> TParamRecordCompareTabPage::CommandButtons() const
{
    return {{sheet_->findChild<QToolButton*>("BP_C_ClearButton"), TPageOperation::Clear}};
}

void TParamRecordCompareTabPage::Drop(const std::string& path, const QPoint& pos)
{
    for (int side : {1, 2}) {
        QWidget* panel = Find(QString("PC_Prm%1ListPanel").arg(side));
        if (!panel || !panel->isVisible())
            continue;
        const QRect r(panel->mapTo(panel->window(), QPoint(0, 0)), panel->size());
        if (pos.x() >= r.left() && pos.x() <= r.left() + r.width() && pos.y() >= r.top() &&
            pos.y() <= r.top() + r.height()) {
            Open(path, side);
            return;
        }
    }
}

int TParamRecordCompareTabPage::Open(const std::string& path, int side)
{
    using ParamRecordCompareTabPage::MAIN_TAB_BKUP_PRM_COMP_CAP, ParamRecordCompareTabPage::MSGBOX_LIST_UP_FIN,
          ParamRecordCompareTabPage::MSGBOX_PRCP_FILEOPEN_CSVFILE_NG,
          ParamRecordCompareTabPage::MSGBOX_PRCP_FILEOPEN_PIEFILE_NG,
          ParamRecordCompareTabPage::MSGBOX_PRCP_FILEOPEN_RDIFILE_NG, ParamRecordCompareTabPage::Msg;
    MsgTitle = Msg(MAIN_TAB_BKUP_PRM_COMP_CAP);
    std::vector<uint8_t> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            ShowMessageBox(FormatText("Cannot open file \"%s\".", {path}), MsgTitle, MB_OK | MB_ICONERROR);
            return 1;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    TZUFParamData& set = host_.ParamSet(side == 1 ? 5 : 6);
    set.Image = std::move(bytes);
    set.ImageSize = static_cast<uint32_t>(set.Image.size());
    const TParamFileKind kind = ParamFileKindOf(path);
    if (kind == TParamFileKind::Unsupported) {
        MsgText = Msg(MSGBOX_NOT_SUPPORT_FILE);
        ShowMessageBox(MsgText, MsgTitle, MB_OK | MB_ICONWARNING);
        return 1;
    }
    if (kind != TParamFileKind::Raw) {
        // A report (alone or in a package) gives its backed-up parameter image.
        const int result = kind == TParamFileKind::Rdi ? ReadPackageParamImage(set.Image)
                                                       : ReadReportParamImage(kind == TParamFileKind::Pie, set.Image);
        if (result != 1) {
            const int id = kind == TParamFileKind::Csv   ? MSGBOX_PRCP_FILEOPEN_CSVFILE_NG
                           : kind == TParamFileKind::Pie ? MSGBOX_PRCP_FILEOPEN_PIEFILE_NG
                                                         : MSGBOX_PRCP_FILEOPEN_RDIFILE_NG;
            MsgText = FormatText(Msg(id), {result});
            ShowMessageBox(MsgText, MsgTitle, MB_OK | MB_ICONERROR);
            return 1;
        }
        set.ImageSize = static_cast<uint32_t>(set.Image.size());
    }
    if (!set.Parse())
        return -1;
    ListRecords(side);
    const int other = side == 1 ? 2 : 1;
    for (TCompareRow& row : rows_[Index(other)])
        row.Mark.clear();
    ShowRows(other);
    lists_[Index(side)]->setFocus();
    paths_[Index(side)]->setText(QString::fromStdString(path));
    MsgText = Msg(MSGBOX_LIST_UP_FIN);
    ShowMessageBox(MsgText, MsgTitle, MB_OK | MB_ICONINFORMATION);
    return 0;
}

bool TParamRecordCompareTabPage::ListRecords(int side)
{
    using ParamRecordCompareTabPage::COMP_LABEL_PRM_RCD_R_CAP, ParamRecordCompareTabPage::COMP_LABEL_PRM_SIZE_R_CAP,
          ParamRecordCompareTabPage::ImageHeaderBytes, ParamRecordCompareTabPage::Msg;
    const TZUFParamData& set = host_.ParamSet(side == 1 ? 5 : 6);
    TCompareListing listing = BuildCompareListing(set.Records, host_.CompareFormat(side).get());
    rows_[Index(side)] = std::move(listing.Rows);
    ShowRows(side);
    const QString n = QString::number(side);
    WorkText = FormatText(Msg(COMP_LABEL_PRM_SIZE_R_CAP),
                          {listing.RecordBytes + ImageHeaderBytes, static_cast<unsigned>(set.ImageSize)});
    static_cast<QLabel*>(Find("Prm" + n + "RcdSize"))->setText(QString::fromStdString(WorkText));
    WorkText = FormatText(Msg(COMP_LABEL_PRM_RCD_R_CAP), {static_cast<int>(rows_[Index(side)].size())});
    static_cast<QLabel*>(Find("Prm" + n + "RcdNum"))->setText(QString::fromStdString(WorkText));
    return true;
}

void TParamRecordCompareTabPage::ModelComboBoxEnter(int side)
{
    QComboBox* combo = combos_[Index(side)];
    const QString current = combo->currentText();
    combo->clear();
    for (const std::string& entry : ListFormatFileEntries(host_.IniFile().CFGPass))
        combo->addItem(QString::fromStdString(entry));
    combo->setCurrentIndex(combo->findText(current, Qt::MatchExactly));
}

bool TParamRecordCompareTabPage::ChangeModelData(int side)
{
    using ParamRecordCompareTabPage::MSGBOX_MODEL_DATA_CHANGE_CONF,
          ParamRecordCompareTabPage::MSGBOX_MODEL_DATA_FILE_NOT_OPEN, ParamRecordCompareTabPage::Msg,
          ParamRecordCompareTabPage::TTL_MODEL_DATA_CHANGE_CONF, ParamRecordCompareTabPage::TTL_MODEL_DATA_OPEN_ERROR;
    QComboBox* combo = combos_[Index(side)];
    if (ShowMessageBox(Msg(MSGBOX_MODEL_DATA_CHANGE_CONF), Msg(TTL_MODEL_DATA_CHANGE_CONF),
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        combo->clear();
        return true;
    }
    const TZUFIniFile& ini = host_.IniFile();
    const std::string path = FormatFilePath(ini.CFGPass, combo->currentText().toStdString());
    auto backToModel = [&] { combo->setCurrentIndex(combo->findText(QString::fromStdString(ini.CurrentModelName))); };
    if (!fs::exists(path)) {
        ShowMessageBox(Msg(MSGBOX_MODEL_DATA_FILE_NOT_OPEN), Msg(TTL_MODEL_DATA_OPEN_ERROR), MB_OK | MB_ICONERROR);
        backToModel();
        return false;
    }
    std::unique_ptr<TZUFFormatData>& formats = host_.CompareFormat(side);
    formats.reset();
    try {
        formats = std::make_unique<TZUFFormatData>(path);
    } catch (const TFileReadError&) {
        backToModel();
        return true;
    }
    if (!rows_[Index(side)].empty())
        ListRecords(side);
    lists_[Index(side)]->setFocus();
    return true;
}

bool TParamRecordCompareTabPage::Compare()
{
    using ParamRecordCompareTabPage::MSGBOX_COMPARE_START_CONF, ParamRecordCompareTabPage::MSGBOX_PARAM_COMPARE_FIN,
          ParamRecordCompareTabPage::MSGBOX_PARAM_DATA_NO_LIST, ParamRecordCompareTabPage::Msg,
          ParamRecordCompareTabPage::TTL_PARAM_COMPARE_CONF, ParamRecordCompareTabPage::TTL_PARAM_DATA_CONF;
    if (paths_[0]->text().isEmpty() || paths_[1]->text().isEmpty()) {
        ShowMessageBox(Msg(MSGBOX_PARAM_DATA_NO_LIST), Msg(TTL_PARAM_DATA_CONF), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (ShowMessageBox(Msg(MSGBOX_COMPARE_START_CONF), Msg(TTL_PARAM_COMPARE_CONF), MB_OKCANCEL | MB_ICONQUESTION) !=
        IDOK)
        return false;
    const TCompareCounts counts = CompareParamRows(rows_[0], rows_[1]);
    ShowRows(1);
    ShowRows(2);
    static_cast<QLabel*>(Find("Data_Label"))->setText(QString::number(counts.Data));
    static_cast<QLabel*>(Find("Size_Label"))->setText(QString::number(counts.Size));
    static_cast<QLabel*>(Find("Prm1_Label"))->setText(QString::number(counts.Only1));
    static_cast<QLabel*>(Find("Prm2_Label"))->setText(QString::number(counts.Only2));
    SetTitleColour(host_.ModelColour());
    ShowMessageBox(Msg(MSGBOX_PARAM_COMPARE_FIN), Msg(TTL_PARAM_COMPARE_CONF), MB_OK | MB_ICONINFORMATION);
    return true;
}

void TParamRecordCompareTabPage::BrowseButtonClick(int side)
{
    for (;;) {
        std::string path;
        if (!AskOpenFile("", ParamRecordCompareTabPage::BrowseFilter, path))
            return;
        if (!FileExistsOrWarn(path))
            continue;
        Open(path, side);
        SetTitleColour(host_.ModelColour());
        return;
    }
}

void TParamRecordCompareTabPage::ThemeChangeButtonClick()
{
    CompareSideBySide = CompareSideBySide == 1 ? 0 : 1;
    splitter_->setOrientation(CompareSideBySide == 1 ? Qt::Horizontal : Qt::Vertical);
}
