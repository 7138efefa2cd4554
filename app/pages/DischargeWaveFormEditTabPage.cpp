/*
 * Edits a waveform held in grid_, of which the table and the selectors are views. Edits go into
 * grid_ through signal handlers; ShowGrid and ShowSelectors write it back to the controls, with
 * showing_ and signal blockers keeping those writes from counting as edits. A file or a download
 * is parsed from a byte image into a record and shown by LoadRecord, while saving and uploading go
 * the other way through ReadForWriting. The charts are drawn by WE_GOPButtonClick, which also sets
 * the WE_PlotCount that the state lists and the selection guides depend on.
 */
#include "pages/DischargeWaveFormEditTabPage.h"

#include "common/AccessibleControl.h"
#include "common/FieldValidator.h"
#include "common/FileBytes.h"
#include "common/FlowLayout.h"
#include "common/PcHelpers.h"
#include "common/TabThroughTable.h"
#include "common/TextTable.h"
#include "common/TypedText.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "pages/PageHost.h"
#include "pages/WaveChartPanel.h"
#include "pages/WavePageHost.h"
#include "services/PrinterAccess.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"
#include "wave/WaveEditing.h"
#include "wave/WaveTexts.h"
#include "ui/WorkScope.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>

namespace {

// What a screen reader reads for the grid of states.
enum : int { WE_ACC_STATE_GRID = 2005 };

// The page's tool bar: captions and hints are the page's fixed texts.
const std::vector<TSheetTabPage::TToolButton> kWaveToolBar = {
    {"NewButton", "新規作成(&N)", false, TPageOperation::Open},
    {"OpenButton", "開く(&O)...", false, TPageOperation::Open},
    {"SaveButton", "名前を付けて保存(&A)...", false, TPageOperation::Save, TSheetTabPage::TStart::Disabled},
    {"DLButton", "パラメータ受信(&R)", false, TPageOperation::Recv},
    {"ULButton", "パラメータ送信(&S)", false, TPageOperation::Recv, TSheetTabPage::TStart::Disabled},
    {"GOPButton", "グラフ出力(&G)", false, TPageOperation::Open, TSheetTabPage::TStart::Disabled},
};

// A text for a control found by its object name, which may be a widget or a menu's action; a null
// caption or hint leaves what the control has.
struct TFixedText {
    const char* Control;
    const char* Caption;  // nullptr: the control keeps its caption
    const char* Hint;
};

const TFixedText kWaveTexts[] = {
    {"WE_NewButton", nullptr, "波形データを新規で作成します。"},
    {"WE_OpenButton", nullptr, "波形データファイルから波形データを表示します。"},
    {"WE_SaveButton", nullptr, "表示されている波形データをCSV形式で保存します。"},
    {"WE_DLButton", nullptr, "プリンタから波形データを取得して表示します。"},
    {"WE_ULButton", nullptr, "プリンタに波形データを転送します。"},
    {"WE_GOPButton", nullptr, "波形データを基にグラフを出力します。"},
    {"WE_HdSel_Label", "ヘッド：", nullptr},
    {"WE_NzlSel_Label", "ノズル：", nullptr},
    {"WE_WaveTypeSel_Label", "波形タイプ：", nullptr},
    {"WE_SpData_Label", "SPデータ：", nullptr},
    {"WE_StateSel_Label", "表示ステート指定：", "表示されている波形を指定したステート間隔で拡大表示します。"},
    {"WE_StateSel_Tilde", "～", nullptr},
    {"WE_R_Menu_Paste", "クリップボードから貼り付け", nullptr},
    {"WE_R_Menu_Clear", "クリア", nullptr},
    {"WE_WC_MkShow", "マーカを表示する", nullptr},
    {"WE_WC_SubLineShow", "電圧値の補助線を表示する", nullptr},
};

constexpr const char* kWaveOpenTitle = "テスト";
constexpr const char* kWaveOpenFilter = "Waveform data file(*.wfd)|*.wfd";

const QColor kCommonStateFill(0xD0, 0xD0, 0xD0);

// Column 0 and row 0 hold titles; the other cells are edited.
bool IsTitleCell(int column, int row)
{
    return column == 0 || row == WaveRowStateNo;
}

// A header item of the grid holding text, made where there is none.
QTableWidgetItem* HeaderWithText(QTableWidgetItem* header, const QString& text)
{
    // A new item belongs to the table once it is set as a header; setting the one the table
    // already holds changes nothing.
    if (!header)
        return new QTableWidgetItem(text);
    if (header->text() != text)
        header->setText(text);
    return header;
}

// The grid's cells: the "Common St." row of the state columns drawn on grey,
// and editors that pass their keys through the page's filter.
class TWaveGridDelegate final : public QStyledItemDelegate {
public:
    // The filter is the page, which the delegate uses without owning it.
    TWaveGridDelegate(QObject* filter, QObject* parent) : QStyledItemDelegate(parent), filter_(filter) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The row's title in column 0 is painted like the other titles.
        if (index.row() != WaveRowCommonState || index.column() < 1) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The style's own painting is skipped for these cells, so the colours set here are the
        // ones shown; save and restore keep the pen from reaching the cells painted next.
        painter->save();
        painter->fillRect(option.rect, kCommonStateFill);
        painter->setPen(Qt::black);
        const QRect text = option.rect.adjusted(6, 1, 0, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Keys typed in an open editor go to the editor and not to the table, so the page's filter
        // has to be installed on it too.
        if (editor)
            editor->installEventFilter(filter_);
        return editor;
    }

private:
    QObject* filter_;
};

// A state range list that fills its items when it opens, as wide as the
// highest state number whatever it holds.
class TStateRangeList final : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> BeforePopup;
    void showPopup() override
    {
        // Runs before the base class opens the list, so that the popup is laid out with the fresh
        // items.
        if (BeforePopup)
            BeforePopup();
        QComboBox::showPopup();
    }
    QSize sizeHint() const override
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // Column 0 holds titles, so the highest state number is one less than the number of
        // columns.
        const QString widest = QString::number(TWaveGridModel::kMaxColumns - 1);
        const QSize text(fontMetrics().horizontalAdvance(widest), fontMetrics().height());
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    }
    // The same as the hint, so that a layout short of room does not squeeze the number.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

QComboBox* Selector(const QString& name, QWidget* parent, const char* const* items, size_t count)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (size_t i = 0; i < count; ++i)
        box->addItem(QString::fromUtf8(items[i]));
    // A combo box selects its first item when it is added to an empty list, so "nothing chosen"
    // has to be set after the filling.
    box->setCurrentIndex(-1);
    return box;
}

void ShowError(const std::string& text)
{
    ShowMessageBox(text, kWaveTextErrorCaption, MB_OK | MB_ICONERROR);
}

void Tell(const char* text)
{
    ShowMessageBox(text, kWaveTextCaption, MB_OK | MB_ICONINFORMATION);
}

bool Confirm(const char* text)
{
    // Anything but OK counts as a no, closing the box included.
    return ShowMessageBox(text, kWaveTextCaption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

}  // namespace

TDischargeWaveFormEditTabPage::TDischargeWaveFormEditTabPage(TPageHost& host, TWavePageHost& wave, QWidget* sheet)
    : TSheetTabPage(host, sheet, "WE_", kWaveToolBar, false), wave_(wave)
{
    // A function that can be replaced, so that a paste need not read the desktop's clipboard; when
    // it is empty, nothing is pasted.
    ClipboardText = [] { return QApplication::clipboard()->text().toStdString(); };
    // Comes before the grid is set up, since SetGridWidth below already writes to table_.
    BuildControls();
    // Every state column starts at 0, so that a waveform shorter than the grid
    // charts at once. The model's layout comes with the first model change.
    grid_.StateCount = TWaveGridModel::kMaxColumns - 1;
    ::ZeroWaveGrid(grid_);
    ResetWaveGridTitles(grid_, {});
    // The table has a column for each state and one more for the titles.
    SetGridWidth({grid_.StateCount + 1, 149, true});
}

TDischargeWaveFormEditCore TDischargeWaveFormEditTabPage::Core()
{
    // Made for a single call over the page's grid_ and settings; what must last between calls
    // belongs in grid_.
    return TDischargeWaveFormEditCore(grid_, host_.IniFile());
}

TDischargeWaveFormEditTabPage::~TDischargeWaveFormEditTabPage() = default;

void TDischargeWaveFormEditTabPage::BuildControls()
{
    // Tool bar, selectors, charts and grid fill the sheet, the charts taking
    // the height the others leave; in a sheet smaller than they need at the
    // least, everything scrolls, so that the page asks no size of the window.
    auto* scroll = new QScrollArea(sheet_);
    scroll->setObjectName("WE_ScrollBox");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // No stop of its own: Tab goes through the page's controls, and the area
    // scrolls the focused one into view.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* box = new QWidget(scroll);
    box->setObjectName("WE_EditPanel");
    auto* content = new QVBoxLayout(box);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    if (toolBar_) {
        // The tool bar moves from the sheet's layout into the scrolled panel, so that it scrolls
        // along with the rest.
        layout_->removeWidget(toolBar_);
        toolBar_->setParent(box);
        content->addWidget(toolBar_);
    }
    // The panel has its layout by now, which QScrollArea asks for before it takes a widget; the
    // rows added later go into that layout.
    scroll->setWidget(box);
    layout_->addWidget(scroll, 1);

    // Selectors, SP data and the state range: each label next to its box,
    // the groups apart, on one line as narrow as the sheet at the window's
    // opening size; where the desktop's font makes them wider than the
    // sheet, the groups that do not fit go on a line below.
    auto* bar = new QWidget(box);
    bar->setObjectName("WE_SelectorPanel");
    auto* row = new TFlowLayout(bar, 2, 10, 2);
    row->setContentsMargins(8, 2, 8, 2);
    auto group = [row](QLabel* label, QWidget* field) {
        // Label and field go in as one group, so that a line break falls between groups and does
        // not part a field from its label.
        row->AddGroup({label, field});
        TAccessibleControl::SetCaption(field, label);
    };
    head_ = Selector("WE_HdSel_ComboBox", bar, kWaveHeadItems.data(), kWaveHeadItems.size());
    group(SheetLabel("WE_HdSel_Label", bar), head_);
    nozzle_ = Selector("WE_NzlSel_ComboBox", bar, kWaveNozzleItems.data(), kWaveNozzleItems.size());
    group(SheetLabel("WE_NzlSel_Label", bar), nozzle_);
    waveType_ = Selector("WE_WaveTypeSel_ComboBox", bar, kWaveTypeItems.data(), kWaveTypeItems.size());
    waveType_->setMaxVisibleItems(16);
    group(SheetLabel("WE_WaveTypeSel_Label", bar), waveType_);
    spData_ = new QLineEdit(bar);
    spData_->setObjectName("WE_SpData_Edit");
    // The length also sets the width worked out below, so the edit widens with it.
    spData_->setMaxLength(8);
    // Lets eventFilter drop the Enter key here.
    spData_->installEventFilter(this);
    // Hexadecimal digits in upper case, however they come in.
    new TFieldValidator(spData_, TFieldValidator::KeyFilterRule(FilterSpDataKey));
    // Room for its eight hex digits: the width the edit asks for holds 17
    // "x", its frame and margins beside them.
    const QFontMetrics metrics = spData_->fontMetrics();
    // The widest digit decides, as the font need not give them one width. With an "x" of 6 px, a
    // widest digit of 8 px and a hint of 112 px, the edit becomes 112 - 102 + 64 = 74 px wide.
    int digits = 0;
    for (QChar c : QString("0123456789ABCDEF"))
        digits = std::max(digits, metrics.horizontalAdvance(QString(spData_->maxLength(), c)));
    spData_->setFixedWidth(spData_->sizeHint().width() - 17 * metrics.horizontalAdvance('x') + digits);
    group(SheetLabel("WE_SpData_Label", bar), spData_);
    auto* begin = new TStateRangeList(bar);
    auto* end = new TStateRangeList(bar);
    begin->setObjectName("WE_BeginState_ComboBox");
    end->setObjectName("WE_EndState_ComboBox");
    // The lists start out empty and are filled anew at each opening, since the number of states to
    // choose from changes with the waveform charted last.
    begin->BeforePopup = [this, begin] { StateSelComboBoxDropDown(begin); };
    end->BeforePopup = [this, end] { StateSelComboBoxDropDown(end); };
    beginState_ = begin;
    endState_ = end;
    // The range's end stands behind the tilde.
    QLabel* range = SheetLabel("WE_StateSel_Label", bar);
    QLabel* tilde = SheetLabel("WE_StateSel_Tilde", bar);
    row->AddGroup({range, beginState_, tilde, endState_});
    TAccessibleControl::SetCaption(beginState_, range);
    TAccessibleControl::SetCaption(endState_, tilde);
    content->addWidget(bar);

    // The waveform chart over the four flag charts.
    charts_ = TWaveChartPanel::Make(box);
    content->addWidget(charts_->Widget(), 1);

    // The grid of states.
    // Tab walks its cells, and goes on to the window's other stops past its ends.
    table_ = new TTabThroughTable(WaveRowCount, TWaveGridModel::kMaxColumns, box);
    table_->setObjectName("WE_StringGrid");
    table_->setAccessibleName(MessageQText(WE_ACC_STATE_GRID));  // no caption names it on screen
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setMinimumSectionSize(20);
    table_->horizontalHeader()->setDefaultSectionSize(50);
    // Rows of 15 px, as designed, or of the line the desktop's font takes
    // where that is higher; the grid as high as its rows need.
    table_->verticalHeader()->setMinimumSectionSize(15);
    table_->verticalHeader()->setDefaultSectionSize(GridRowHeight());
    // SetGridWidth works out the table's height from this one row height, so rows that could be
    // resized would no longer fit it.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The title column holds its longest title whole, with the cell's padding.
    int titleWidth = 78;
    for (const auto* titles : {&kWaveRowTitles, &kWaveRowTitlesM352})
        for (const char* title : *titles)
            titleWidth = std::max(titleWidth, table_->fontMetrics().horizontalAdvance(title) + 12);
    // Both sets of titles are measured, so a change of model needs no new width. A longest title
    // of 90 px gives 102 px; one of 60 px would give 72, and the 78 px stand.
    table_->setColumnWidth(0, titleWidth);
    // The table is made as high as its rows, so it has nothing to scroll vertically; the area
    // around the page does that.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setItemDelegate(new TWaveGridDelegate(this, table_));
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Catches the keys typed on a cell while no editor is open; the delegate installs the same
    // filter on the editors.
    table_->installEventFilter(this);
    // There is nothing to edit until EnableEditing, which a new or a loaded waveform calls.
    table_->setEnabled(false);
    content->addWidget(table_);

    // Popup menus of the grid and of the waveform chart.
    auto* gridMenu = new QMenu(table_);
    gridMenu->setObjectName("DWE_StrGrd_PopupMenu");
    // The action starts without a caption; the table of fixed texts fills it in further down,
    // found by the object name.
    QAction* paste = gridMenu->addAction(QString());
    paste->setObjectName("WE_R_Menu_Paste");
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    gridMenu->addSeparator();
    QAction* clear = gridMenu->addAction(QString());
    clear->setObjectName("WE_R_Menu_Clear");
    clear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {paste, clear}) {
        // The keys work while the table or a child of it, such as a cell's editor, has the focus,
        // so that Ctrl+V in the SP data stays that edit's own. Adding the actions to the table
        // makes the keys work with the menu closed.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        table_->addAction(a);
    }
    connect(paste, &QAction::triggered, this, [this] { WE_R_Menu_PasteClick(); });
    connect(clear, &QAction::triggered, this, [this] { WE_R_Menu_ClearClick(); });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A table reports the position in its viewport's coordinates, so it is the viewport that maps
    // it to the screen.
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this, gridMenu](const QPoint& pos) { gridMenu->popup(table_->viewport()->mapToGlobal(pos)); });

    auto* chartMenu = new QMenu(charts_->WaveView());
    chartMenu->setObjectName("PopupMenu2");
    marks_ = chartMenu->addAction(QString());
    marks_->setObjectName("WE_WC_MkShow");
    voltageLines_ = chartMenu->addAction(QString());
    voltageLines_->setObjectName("WE_WC_SubLineShow");
    for (QAction* a : {marks_, voltageLines_})
        a->setCheckable(true);
    connect(marks_, &QAction::triggered, this, [this] { WE_WC_MkShowClick(); });
    connect(voltageLines_, &QAction::triggered, this, [this] { WE_WC_SubLineShowClick(); });
    charts_->WaveView()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(charts_->WaveView(), &QWidget::customContextMenuRequested, this,
            [this, chartMenu](const QPoint& pos) { chartMenu->popup(charts_->WaveView()->mapToGlobal(pos)); });

    // The page's fixed texts.
    for (const TFixedText& t : kWaveTexts) {
        // The search goes down through the whole sheet and so reaches the menu actions too, since
        // the menus are children of the table and the chart view. It has to come after they are
        // made: a name not found is passed over without a message.
        QObject* control = sheet_->findChild<QObject*>(t.Control);
        if (!control)
            continue;
        if (t.Caption)
            SetControlCaption(control, QString::fromUtf8(t.Caption));
        if (t.Hint)
            SetControlHint(control, QString::fromUtf8(t.Hint));
    }

    // Handlers.
    connect(ToolButton("WE_NewButton"), &QPushButton::clicked, this, [this] { WE_NewButtonClick(); });
    connect(ToolButton("WE_OpenButton"), &QPushButton::clicked, this, [this] { WE_OpenButtonClick(); });
    connect(ToolButton("WE_SaveButton"), &QPushButton::clicked, this, [this] { WE_SaveButtonClick(); });
    connect(ToolButton("WE_DLButton"), &QPushButton::clicked, this, [this] { WE_DLButtonClick(); });
    connect(ToolButton("WE_ULButton"), &QPushButton::clicked, this, [this] { WE_ULButtonClick(); });
    connect(ToolButton("WE_GOPButton"), &QPushButton::clicked, this, [this] { WE_GOPButtonClick(); });
    // activated is sent for the user's choice and not for an index set by the program, so
    // ShowSelectors does not come back through these handlers.
    connect(head_, &QComboBox::activated, this, [this](int i) { grid_.Head.SetIndex(i); });
    connect(nozzle_, &QComboBox::activated, this, [this](int i) { grid_.Nozzle.SetIndex(i); });
    connect(waveType_, &QComboBox::activated, this, [this](int i) {
        // Stored before the handler runs, which works out the grid's width from the type in grid_.
        grid_.WaveType.SetIndex(i);
        WE_WaveTypeSel_ComboBoxSelect();
    });
    // textChanged is sent for text set by the program as well, which is why ShowSelectors blocks
    // the edit's signals.
    connect(spData_, &QLineEdit::textChanged, this, [this](const QString& text) { grid_.SpData = text.toStdString(); });
    for (QComboBox* list : {beginState_, endState_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { StateSelComboBoxChange(); });
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // ShowGrid changes items too; without the check, its own writes would be taken for edits
        // and sent back to grid_.
        if (!showing_)
            grid_.SetCell(item->column(), item->row(), item->text().toStdString());
    });
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        // A table without a current cell reports -1. The signal gives the row first, the handler
        // takes the column first.
        if (row >= 0 && col >= 0 && !showing_)
            WE_StringGridSelectCell(col, row);
    });
}

// -- format operations ---------------------------------------------------------

int TDischargeWaveFormEditTabPage::ParseWaveImage(dl_waveform_data& record, std::vector<uint8_t> image,
                                                  std::string& error)
{
    // The image is taken by value, so a caller that passes the printer's general buffer still has
    // it whole afterwards.
    return TDischargeWaveFormEditCore::ParseWaveImage(record, std::move(image), error);
}

int TDischargeWaveFormEditTabPage::BuildWaveImage(std::vector<uint8_t>& image, dl_waveform_data record,
                                                  std::string& error)
{
    return Core().BuildWaveImage(image, std::move(record), error);
}

int TDischargeWaveFormEditTabPage::ReadWaveGrid(dl_waveform_data& record, std::string& error)
{
    return Core().ReadWaveGrid(record, error);
}

int TDischargeWaveFormEditTabPage::ShowWaveData(dl_waveform_data record, std::string& error)
{
    // The selectors and the grid are shown whatever the result, so that the page matches what the
    // call left in grid_.
    const int r = Core().ShowWaveData(std::move(record), error);
    ShowSelectors();
    ShowGrid();
    return r;
}

void TDischargeWaveFormEditTabPage::BuildStepPoints(int n, const double* t, const int32_t* v,
                                                    std::array<double, kWaveStepSlots>& x,
                                                    std::array<int32_t, kWaveStepSlots>& y)
{
    BuildWaveStepPoints(n, t, v, x, y);
}

// -- showing the model -------------------------------------------------------

std::string TDischargeWaveFormEditTabPage::ModelName() const
{
    return host_.IniFile().CurrentModelName;
}

void TDischargeWaveFormEditTabPage::ShowGrid()
{
    // Held until the header items are set, so that no item changed here passes for an edit.
    showing_ = true;
    for (int c = 0; c < table_->columnCount(); ++c)
        for (int r = 0; r < WaveRowCount; ++r) {
            const QString text = QString::fromStdString(grid_.Cell(c, r));
            QTableWidgetItem* item = table_->item(r, c);
            // A cell has no item at first, and neither have the columns a wider grid adds; they
            // are made here on first showing.
            if (!item) {
                item = new QTableWidgetItem(text);
                if (IsTitleCell(c, r)) {
                    // Enabled alone: a title can be neither selected nor edited.
                    item->setFlags(Qt::ItemIsEnabled);
                    item->setBackground(QColor(0xF0, 0xF0, 0xF0));
                }
                table_->setItem(r, c, item);
            } else if (item->text() != text) {
                // Only a text that differs is written, which spares the table a change and a
                // repaint for the cells that stay.
                item->setText(text);
            }
        }
    // A screen reader reads a cell with its row's title and its state
    // ("State No. 3"), which the table gives it as its header items; the
    // headers themselves stay hidden, the titles showing in the first column.
    for (int r = 0; r < WaveRowCount; ++r)
        table_->setVerticalHeaderItem(r, HeaderWithText(table_->verticalHeaderItem(r), table_->item(r, 0)->text()));
    // The title items read here exist, since the loop above has just made those that were missing.
    const QString state = table_->item(WaveRowStateNo, 0)->text();
    for (int c = 0; c < table_->columnCount(); ++c)
        table_->setHorizontalHeaderItem(
            c, HeaderWithText(table_->horizontalHeaderItem(c), c == 0 ? QString() : state + " " + QString::number(c)));
    showing_ = false;
}

void TDischargeWaveFormEditTabPage::ShowSelectors()
{
    const std::pair<QComboBox*, const TWaveChoice*> lists[] = {
        {head_, &grid_.Head}, {nozzle_, &grid_.Nozzle}, {waveType_, &grid_.WaveType}};
    for (const auto& [box, choice] : lists) {
        // Blocked until the end of the turn, so that setting the index notifies nobody; index -1
        // shows the list with nothing chosen.
        const QSignalBlocker block(box);
        box->setCurrentIndex(choice->Index());
    }
    const QSignalBlocker block(spData_);
    spData_->setText(QString::fromStdString(grid_.SpData));
}

void TDischargeWaveFormEditTabPage::ApplyGridWidth()
{
    SetGridWidth(WaveGridWidth(ModelName(), grid_.WaveType.Index()));
}

void TDischargeWaveFormEditTabPage::SetGridWidth(const TWaveGridWidth& width)
{
    // A narrower grid moves the current cell: that is no selection of the engineer's.
    showing_ = true;
    table_->setColumnCount(width.Columns);
    // A plain flag and not a count: ShowGrid sets and clears it itself, so it cannot be held from
    // here across that call.
    showing_ = false;
    // The given height is meant for rows of 15 px, so what the rows are higher is added for each
    // of them: at 18 px, a height of 149 becomes 149 + 3 * WaveRowCount, and at 15 px it stays
    // 149.
    table_->setFixedHeight(width.Height + WaveRowCount * (GridRowHeight() - 15));
    // Forced on or off and not left to the table, since a bar that came and went would take its
    // room from the fixed height.
    table_->setHorizontalScrollBarPolicy(width.ScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Fills the cells of the columns that were just added.
    ShowGrid();
}

int TDischargeWaveFormEditTabPage::GridRowHeight() const
{
    // Used for the rows themselves and for the table's height, which have to agree.
    return std::max(15, table_->fontMetrics().height());
}

void TDischargeWaveFormEditTabPage::EnableEditing()
{
    // The other tool buttons need no waveform and are usable from the start; nothing on this page
    // disables these again.
    for (const char* name : {"WE_SaveButton", "WE_ULButton", "WE_GOPButton"})
        ToolButton(name)->setEnabled(true);
    table_->setEnabled(true);
}

// -- set-up, files and transfers ------------------------------------------------

void TDischargeWaveFormEditTabPage::ResetWaveEditTab()
{
    const std::string model = ModelName();
    charts_->SetFlagTitles(WaveFlagTitles(model));
    // The titles go into grid_ before SetGridWidth, whose ShowGrid then carries them to the table.
    ResetWaveGridTitles(grid_, model);
    SetGridWidth({grid_.StateCount + 1, 149, true});
}

void TDischargeWaveFormEditTabPage::ModelChanged(const TFunctionMenuLayout& layout)
{
    (void)layout;
    ResetWaveEditTab();
}

void TDischargeWaveFormEditTabPage::Clear(bool panelFlag)
{
    (void)panelFlag;
    // Takes away the page's mark and leaves the waveform in the grid and the charts; emptying
    // those is the work of WE_NewButtonClick.
    wave_.MarkWavePage(false);
}

void TDischargeWaveFormEditTabPage::WE_NewButtonClick()
{
    // Asked first, while the waveform is still whole, so that a cancel loses nothing.
    if (!Confirm(kWaveTextResetQuestion))
        return;
    ResetWaveSelectors();
    ClearWaveCharts();
    ZeroWaveGrid();
    EnableEditing();
}

void TDischargeWaveFormEditTabPage::LoadRecord(const dl_waveform_data& record)
{
    std::string error;
    ShowWaveData(record, error);
    // Follows ShowWaveData, because the width depends on the wave type in grid_, which the record
    // may have changed.
    ApplyGridWidth();
    EnableEditing();
    // Charts the waveform at once and sets WE_PlotCount, so that the state lists offer the states
    // of the loaded data.
    WE_GOPButtonClick();
    wave_.MarkWavePage(true);
}

void TDischargeWaveFormEditTabPage::WE_OpenButtonClick()
{
    std::string path;
    do {
        // Asks again until the file exists or the user cancels; the path is emptied so that a
        // refused name does not go into the next round.
        path.clear();
        if (!AskOpenFile(kWaveOpenTitle, kWaveOpenFilter, path))
            return;
    } while (!FileExistsOrWarn(path));
    Open(path);
}

void TDischargeWaveFormEditTabPage::Open(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        ShowError(FormatText(kWaveTextReadError, {path}));
        return;
    }
    std::vector<uint8_t>& buffer = wave_.Printer().GeneralBuffer();
    // The file's bytes go where a download leaves its own, so that both are parsed from the same
    // buffer.
    buffer = std::move(bytes);
    dl_waveform_data record;
    std::string error;
    // A file that cannot be parsed ends here, with the grid, the selectors and the charts still as
    // they were.
    if (ParseWaveImage(record, buffer, error) != WaveDone) {
        ShowError(error);
        return;
    }
    LoadRecord(record);
    Tell(kWaveTextOpened);
}

bool TDischargeWaveFormEditTabPage::ReadForWriting(std::vector<uint8_t>& image)
{
    // The SP data as its rule holds it, whatever set it: else the box of an
    // SP data missing, as nothing of it can be written.
    if (!TFieldValidator::Holds(spData_)) {
        ShowMessageBox(kWaveTextIncomplete, kWaveTextErrorCaption, MB_OK | MB_ICONERROR);
        return false;
    }
    dl_waveform_data record;
    std::string error;
    const int read = ReadWaveGrid(record, error);
    // An incomplete grid ends without a message from here; the failures below show the text in
    // error.
    if (read == WaveIncomplete)
        return false;
    // The image is built only after a complete read, so one error text serves both steps.
    if (read != WaveDone || BuildWaveImage(image, record, error) != WaveDone) {
        ShowError(error);
        return false;
    }
    return true;
}

void TDischargeWaveFormEditTabPage::WE_SaveButtonClick()
{
    std::vector<uint8_t> image;
    // The image is made before a file name is asked for, so that a grid that cannot be written
    // stops the save at once.
    if (!ReadForWriting(image))
        return;
    // The suggested name, made of the time and the chosen head, nozzle and wave type; the dialog
    // puts the chosen path in its place.
    std::string path =
        WaveSaveName(Clock(), grid_.Head.Index(), grid_.Nozzle.Index(), grid_.WaveType.Index());
    if (!AskSaveFile("", "", path))
        return;
    std::error_code ec;
    // A path that cannot be checked counts as not existing, without an exception; the write then
    // reports what is wrong with it.
    if (std::filesystem::exists(path, ec)
        && ShowMessageBox(GetMessageText(MSGBOX_OVERWRITE_CONF), GetMessageText(TTL_OVERWRITE_CONF),
                          MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (WriteFileBytes(path, image) != TWriteResult::Written) {
        ShowError(FormatText(kWaveTextWriteError, {path}));
        return;
    }
    Tell(kWaveTextSaved);
}

void TDischargeWaveFormEditTabPage::ShowTransferError(int result)
{
    // A refusal has a message of its own; the other failures share the one of a communication
    // error.
    const int text = result == TR_REFUSED ? MSGBOX_RFN_NONSPT_ERR : MSGBOX_PACK_COMM_ERR;
    ShowMessageBox(GetMessageText(text), GetMessageText(TTL_PACK_COMM_ERROR), MB_OK | MB_ICONERROR);
}

void TDischargeWaveFormEditTabPage::WE_DLButtonClick()
{
    // A transfer that is under way is not joined by a second one.
    if (Busy())
        return;
    // The download's work: a close or a cancel meanwhile ends all of it.
    const TWorkScope work;
    TPrinterAccess& printer = wave_.Printer();
    printer.ClearArpCache();
    // All three choices go into the name of the file to fetch, so one that is missing ends the
    // download before the question.
    if (grid_.Head.Text().empty() || grid_.Nozzle.Text().empty() || grid_.WaveType.Text().empty()) {
        ShowMessageBox(kWaveTextNoTarget, kWaveTextErrorCaption, MB_OK | MB_ICONERROR);
        return;
    }
    if (!Confirm(kWaveTextSure))
        return;
    const std::string name = WaveDownloadName(grid_.Head.Index(), grid_.Nozzle.Index(), grid_.WaveType.Index());
    int result = TR_FAILED;
    {
        // Hold and notice last for this block alone: both are gone before the result is shown in a
        // message box.
        const TReceiveHold::TScope hold(Hold());
        const TProcessNotice notice(printer, PROCESS_DOWNLOAD);
        printer.SetShowTransferErrors(true);
        result = printer.TransferFile(name, COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    }
    if (result != TR_DONE) {
        ShowTransferError(result);
        return;
    }
    dl_waveform_data record;
    std::string error;
    // Checked before anything is shown, so that a faulty download leaves the waveform on the page
    // alone.
    if (ParseWaveImage(record, printer.GeneralBuffer(), error) != WaveDone) {
        ShowError(error);
        return;
    }
    LoadRecord(record);
    Tell(kWaveTextDownloaded);
}

void TDischargeWaveFormEditTabPage::WE_ULButtonClick()
{
    // Busy comes first, so that no question is asked for an upload that could not start.
    if (Busy() || !Confirm(kWaveTextSure))
        return;
    const TWorkScope work;
    TPrinterAccess& printer = wave_.Printer();
    printer.ClearArpCache();
    std::vector<uint8_t> image;
    // The grid is read before the hold and the write session begin, so that an error in it costs
    // the printer nothing.
    if (!ReadForWriting(image))
        return;
    int result = TR_FAILED;
    {
        const TReceiveHold::TScope hold(Hold());
        const TProcessNotice notice(printer, PROCESS_DOWNLOAD);
        // A true result means that the session did not open; the upload ends there, and leaving
        // the block ends the hold and the notice.
        if (printer.OpenWriteSession()) {
            ShowTransferError(TR_FAILED);
            return;
        }
        // The transfer is given a name but no data: the bytes to send are taken from this buffer,
        // so it is filled right before.
        printer.GeneralBuffer() = image;
        printer.SetShowTransferErrors(true);
        result = printer.TransferFile(kWaveUploadName, COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_PUT);
    }
    if (result != TR_DONE) {
        ShowTransferError(result);
        return;
    }
    Tell(kWaveTextUploaded);
}

void TDischargeWaveFormEditTabPage::WE_WaveTypeSel_ComboBoxSelect()
{
    if (!Confirm(kWaveTextResetQuestion))
        return;
    // The new type is in grid_ by now. The charts and cells of the old one are emptied first, then
    // the grid takes the new type's width.
    ClearWaveCharts();
    ZeroWaveGrid();
    ApplyGridWidth();
}

void TDischargeWaveFormEditTabPage::ResetWaveSelectors()
{
    grid_.Head.SetIndex(-1);
    grid_.Nozzle.SetIndex(-1);
    grid_.WaveType.SetIndex(-1);
    grid_.SpData.clear();
    // Comes after the four changes to grid_, since it copies them to the controls.
    ShowSelectors();
    for (QComboBox* list : {beginState_, endState_}) {
        // The lists report an index set by the program too, which would run the zoom in the middle
        // of a reset.
        const QSignalBlocker block(list);
        list->setCurrentIndex(-1);
    }
}

void TDischargeWaveFormEditTabPage::ClearWaveCharts()
{
    charts_->Clear();
}

void TDischargeWaveFormEditTabPage::ZeroWaveGrid()
{
    ::ZeroWaveGrid(grid_);
    // The function of the same name outside the class zeroes the model alone; the table follows
    // here.
    ShowGrid();
}

// -- charts, grid editing and the state range ---------------------------------------

bool TDischargeWaveFormEditTabPage::WE_GOPButtonClick()
{
    // The old charts go first, so that none of them stays beside an output that fails.
    ClearWaveCharts();
    TWaveChartOutput out;
    std::string error;
    const int r = RunWaveChartOutput(grid_, ModelName(), out, error);
    // An output without a base line keeps the last count, so that the state lists and the guides
    // go on with the states charted before.
    if (!out.BaseLine.empty())
        WE_PlotCount = out.PlotCount;
    charts_->ShowOutput(out);
    // The table is shown again after the run, so that it holds what the run left in grid_.
    ShowGrid();
    // Only WaveFailed brings a message; other results short of WaveDone just return false, which
    // keeps WE_StringGridSelectCell from drawing its guides.
    if (r == WaveFailed)
        ShowError(error);
    return r == WaveDone;
}

void TDischargeWaveFormEditTabPage::WE_StringGridSelectCell(int column, int row)
{
    (void)row;
    // Charts the edits made so far before marking the selected state; without a finished chart
    // there is nothing to set the guides on.
    if (!WE_GOPButtonClick())
        return;
    // The guides of the cell selected before go, also when the new ones cannot be worked out.
    charts_->ClearGuides();
    TWaveGuides guides;
    std::string error;
    if (!WaveSelectionGuides(grid_, WE_PlotCount, column, guides, error)) {
        ShowError(error);
        return;
    }
    charts_->ShowGuides(guides);
}

bool TDischargeWaveFormEditTabPage::WE_StringGridKeyPress(char key)
{
    const int column = table_->currentColumn();
    const int row = table_->currentRow();
    const TWaveGridKey k = FilterWaveGridKey(column, row, grid_.Cell(column, row), key);
    // True lets the key go on to the cell or its editor; false tells eventFilter that it was dealt
    // with here.
    if (!k.FlagCell)
        return true;
    // A flag cell keeps the one character typed last: its text goes first.
    if (QWidget* editor = table_->indexWidget(table_->currentIndex()))
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // With an editor open, the text goes there and reaches grid_ when the editor closes
            // and the item changes.
            line->setText(QString(QChar(k.Key)));
            return false;
        }
    // Without an editor no item change would follow, so the model is written first and the table
    // shown from it.
    grid_.SetCell(column, row, std::string(1, k.Key));
    ShowGrid();
    return false;
}

void TDischargeWaveFormEditTabPage::StateSelComboBoxDropDown(QComboBox* list)
{
    // Emptying and filling the list changes its index, which would otherwise zoom the chart before
    // anything is chosen.
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& item : WaveStateRangeItems(WE_PlotCount))
        list->addItem(QString::fromStdString(item));
    // The first item added became the current one; with nothing selected, choosing that item
    // counts as a change too.
    list->setCurrentIndex(-1);
}

void TDischargeWaveFormEditTabPage::StateSelComboBoxChange()
{
    double minimum = 0;
    double maximum = 0;
    // When the two texts give no range, the chart keeps the part it shows.
    if (!WaveZoomRange(grid_, beginState_->currentText().toStdString(), endState_->currentText().toStdString(),
                       minimum, maximum))
        return;
    charts_->Zoom(minimum, maximum);
}

void TDischargeWaveFormEditTabPage::WE_R_Menu_PasteClick()
{
    // Checked before the clipboard is read, as a paste needs a wave type to go by.
    if (grid_.WaveType.Text().empty()) {
        ShowMessageBox(kWaveTextChooseType, kWaveTextCaption, MB_OK | MB_ICONQUESTION);
        return;
    }
    const std::string text = ClipboardText ? ClipboardText() : std::string();
    if (text.empty())
        return;
    // The title column takes no pasted data: a table of 11 columns has room for 10 states.
    PasteWaveColumns(grid_, ParseWavePaste(text, table_->columnCount() - 1));
    ShowGrid();
}

void TDischargeWaveFormEditTabPage::WE_R_Menu_ClearClick()
{
    // Zeroes the cells without a question, unlike the New button; the charts stay until the next
    // output.
    ZeroWaveGrid();
}

void TDischargeWaveFormEditTabPage::WE_WC_MkShowClick()
{
    // Takes the check mark from the chart's answer, so that the menu shows the chart's state and
    // not the action's own toggle.
    marks_->setChecked(charts_->TogglePointLabels());
}

void TDischargeWaveFormEditTabPage::WE_WC_SubLineShowClick()
{
    voltageLines_->setChecked(charts_->ToggleVoltageLines());
}

bool TDischargeWaveFormEditTabPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return TSheetTabPage::eventFilter(watched, event);
    // Only typed characters are the rules': Tab, Escape and the shortcuts go on.
    const QString text = TypedTextOrEnter(static_cast<QKeyEvent*>(event));
    // Keys that type nothing, or more than one character, are left to the control that has the
    // focus.
    if (text.size() != 1)
        return false;
    const QChar ch = text.at(0);
    // A character outside ASCII becomes 0, so that it cannot be cut down to some other character
    // that the grid's rules would accept.
    const char c = ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : 0;
    // Enter does nothing in the SP data; what it takes is its validator's.
    if (watched == spData_)
        return c == '\r';
    // The grid or a cell's editor.
    return !WE_StringGridKeyPress(c);
}
