// Every caption shows whole: in each language of the language file, the main
// window (one model of each family), its pages, the monitoring launcher with
// every monitor and logging dialog it opens, the page's snapshot monitors and
// every other dialog are opened as the engineer opens them, and each label,
// button, check box, radio button, group box title, tab, list header section
// and menu bar entry must hold its text: the text's width in the control's
// font against the room the control gives it (its contents, less what the
// style draws beside the text), also where a parent cuts the control off.
// Chart axes must show their titles whole. The tool bars of the list-up
// pages stay whole below their information panels, whatever the panels show.
// Every stacked page and tab is visited. Controls whose text scrolls (edit
// boxes, memos, list cells) are not captions and are not measured. The same
// walk runs under the desktop's font at 11 and 14 pt.
#include "support/SimMainWindow.h"
#include "support/DesktopScheme.h"
#include "support/DrawnOver.h"
#include "support/ShownCaption.h"

#include "common/SystemTime.h"
#include "listup/ListPageOps.h"
#include "common/TextTable.h"
#include "dialogs/ProcessDispDlg.h"
#include "dialogs/VersionDlg.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/ServiceFunctionMenu.h"
#include "models/PrinterInfoRecord.h"
#include "monitor/MonitorMenu.h"
#include "pages/InfoPanelFill.h"
#include "pages/InfoPanelRows.h"
#include "monitors/LiveMonitorDlg.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "services/ServiceHost.h"
#include "settings/ModelData.h"
#include "settings/ZufIniFile.h"
#include "startup/WykStyle.h"
#include "SysRptBuilder.h"
#include "wizard/BoardRepWizardDlg.h"

#include "common/Panel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsTextItem>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace CaptionFitTest {

constexpr int kDesignedWidth = 1200;  // the main window's size as it first opens
constexpr int kDesignedHeight = 730;

// The languages the language file offers (its text columns).
const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

// One model of each family: of each series and, within it, of each set of
// monitor and logging dialogs its launcher opens (the models of a family
// share their pages and monitors); "disconnect" is no model to show.
std::vector<std::string> OneModelPerFamily()
{
    std::vector<std::string> models;
    std::set<std::vector<int>> families;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        if (row.modelNumber == kModelNumberDisconnect)
            continue;
        const TModelData model = TModelData::FromRow(row);
        const TMonitorMenuLayout menu = ComputeMonitorMenu(&model, row.seriesCode);
        std::vector<int> family = {row.seriesCode};
        for (size_t i = 0; i < kMonitorMenu.size(); ++i) {
            TMonitorDialog dialog{};
            if (menu.Visible[i] &&
                MonitorDialogForTag(kMonitorMenu[i].Tag, row.seriesCode, row.modelNumber, row.headCount, dialog))
                family.push_back(static_cast<int>(dialog));
        }
        if (families.insert(family).second)
            models.emplace_back(row.modelName);
    }
    return models;
}

QString Plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Collects what does not fit, once per form, control and text.
class TFitCheck {
public:
    // Checks the window shown as form: every control, every page of its
    // stacks and tab widgets.
    void Window(const QString& form, QWidget* window)
    {
        form_ = form;
        QApplication::processEvents();
        Visit(window);
    }
    // One label with the texts it shows in turn.
    void LabelTexts(const QString& form, QLabel* label, const QStringList& texts)
    {
        form_ = form;
        const QString before = label->text();
        for (const QString& text : texts) {
            label->setText(text);
            QApplication::processEvents();
            Label(label);
        }
        label->setText(before);
    }

    std::vector<std::string> Cuts() const { return {cuts_.begin(), cuts_.end()}; }
    std::string Context;  // added to each report (the model)

private:
    void Cut(const QWidget* w, const char* kind, const QString& text, const QString& why)
    {
        const QString line = QString("%1: %2 %3 \"%4\" %5").arg(form_, ControlName(w), kind, text, why);
        if (reported_.insert(line.toStdString()).second)
            cuts_.insert(line.toStdString() + (Context.empty() ? "" : " (" + Context + ")"));
    }

    // The text drawn in room with the alignment (and a picture of extra
    // width before it): fits when its lines are no wider than the room and
    // the control and its ancestors show all of its letters (of a line's
    // height only the ink counts: the room above and below the letters may
    // be trimmed). A control its ancestors hide wholly is not seen at all
    // (a panel of a unit the model lacks, placed past the edge).
    void Fit(const QWidget* w, const char* kind, const QString& text, QRect room, Qt::Alignment align,
             bool wrap = false, int extra = 0)
    {
        if (text.trimmed().isEmpty() || ShownPart(w, w->rect()).isEmpty())
            return;
        const TLaidOutText laid = LayOutText(w->font(), text, wrap ? room.width() : 0);
        const QSize need(laid.Size.width() + extra, laid.Size.height());
        if (need.width() > room.width()) {
            Cut(w, kind, text, QString("needs %1 px, has %2").arg(need.width()).arg(room.width()));
            return;
        }
        const QRect block = QStyle::alignedRect(w->layoutDirection(), align, need, room);
        const QRect ink = laid.Ink.translated(block.topLeft() + QPoint(extra, 0)).toRect();
        const QRect shown = ShownPart(w, ink);
        // A letter's edge may end within a pixel, which antialiasing blends in.
        const bool trimmed = shown.left() > ink.left() + 1 || shown.right() < ink.right() - 1 ||
                             shown.top() > ink.top() + 1 || shown.bottom() < ink.bottom() - 1;
        if (!shown.isEmpty() && trimmed)
            Cut(w, kind, text,
                QString("shows %1 x %2 px of its letters' %3 x %4").arg(shown.width()).arg(shown.height())
                    .arg(ink.width()).arg(ink.height()));
    }

    void Visit(QWidget* w)
    {
        if (!w->isVisible())
            return;
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            EachPage(w, tabs->count(), [tabs] { return tabs->currentIndex(); },
                     [tabs](int i) { tabs->setCurrentIndex(i); }, [tabs](int i) { return tabs->widget(i); });
            return;
        }
        if (auto* stack = qobject_cast<QStackedWidget*>(w); stack && !qobject_cast<QTabWidget*>(w->parentWidget())) {
            EachPage(w, stack->count(), [stack] { return stack->currentIndex(); },
                     [stack](int i) { stack->setCurrentIndex(i); }, [stack](int i) { return stack->widget(i); });
            return;
        }
        Measure(w);
        for (QObject* o : w->children())
            if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow())
                Visit(child);
    }

    // Every page of a stack or tab widget in turn, then the page it showed.
    void EachPage(QWidget* w, int count, const std::function<int()>& current, const std::function<void(int)>& set,
                  const std::function<QWidget*(int)>& page)
    {
        Measure(w);
        const int before = current();
        for (int i = 0; i < count; ++i) {
            set(i);
            QApplication::processEvents();
            for (QObject* o : w->children())
                if (auto* bar = qobject_cast<QTabBar*>(o))
                    Tabs(bar);  // with this page's tab selected
            if (QWidget* p = page(i))
                Visit(p);
        }
        set(before);
        QApplication::processEvents();
    }

    void Measure(QWidget* w)
    {
        if (w->width() <= 0 || w->height() <= 0)
            return;
        if (auto* label = qobject_cast<QLabel*>(w))
            Label(label);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            Group(group);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            Button(button);
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            Tabs(bar);
        else if (auto* header = qobject_cast<QHeaderView*>(w))
            Header(header);
        else if (auto* menu = qobject_cast<QMenuBar*>(w))
            MenuBar(menu);
        else if (auto* chart = qobject_cast<QChartView*>(w))
            Chart(chart);
        else if (auto* panel = qobject_cast<TPanel*>(w))
            PanelCaption(panel);
    }

    void Label(QLabel* label)
    {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        const QRect room = LabelTextRoom(label);
        const Qt::Alignment align = label->alignment();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(label->text());
            doc.setDocumentMargin(0);
            if (label->wordWrap())
                doc.setTextWidth(room.width());
            const int need = int(std::ceil(label->wordWrap() ? doc.size().width() : doc.idealWidth()));
            if (need > room.width())
                Cut(label, "label", Plain(label->text()), QString("needs %1 px, has %2").arg(need).arg(room.width()));
            return;
        }
        const QString text = label->buddy() ? WithoutMnemonic(label->text()) : label->text();
        Fit(label, "label", text, room, align, label->wordWrap());
    }

    void Button(QAbstractButton* button)
    {
        if (button->text().isEmpty())
            return;
        const char* kind = qobject_cast<QCheckBox*>(button)      ? "check box"
                           : qobject_cast<QRadioButton*>(button) ? "radio button"
                                                                 : "button";
        int icon = 0;
        const QRect room = ButtonTextRoom(button, &icon);
        if (room.isNull())
            return;
        Fit(button, kind, WithoutMnemonic(button->text()), room, Qt::AlignCenter, false, icon);
    }

    void Group(QGroupBox* group)
    {
        if (group->title().isEmpty())
            return;
        const QRect label = GroupTitleRect(group);
        // The title keeps the same margin from the frame's right edge as from its left.
        const QRect room(label.left(), label.top(), group->width() - 2 * label.left(), label.height());
        Fit(group, "group box title", WithoutMnemonic(group->title()), room, Qt::AlignLeft | Qt::AlignVCenter);
    }

    void Tabs(QTabBar* bar)
    {
        if (!bar->isVisible())
            return;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                continue;
            QStyleOptionTab opt;
            opt.initFrom(bar);
            opt.shape = bar->shape();
            opt.rect = bar->tabRect(i);
            opt.text = bar->tabText(i);
            opt.icon = bar->tabIcon(i);
            opt.iconSize = bar->iconSize();
            opt.documentMode = bar->documentMode();
            if (QWidget* b = bar->tabButton(i, QTabBar::LeftSide))
                opt.leftButtonSize = b->size();
            if (QWidget* b = bar->tabButton(i, QTabBar::RightSide))
                opt.rightButtonSize = b->size();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
            Fit(bar, "tab", WithoutMnemonic(opt.text), room, Qt::AlignCenter);
        }
    }

    void Header(QHeaderView* header)
    {
        QAbstractItemModel* model = header->model();
        if (!model)
            return;
        const Qt::Orientation orientation = header->orientation();
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const QString text = model->headerData(section, orientation, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // Sections lie on a scrolling list: a section's own width is its
            // room.
            int need = 0, room = 0;
            if (HeaderSectionCut(header, section, &need, &room))
                Cut(header, "header section", text, QString("needs %1 px, has %2").arg(need).arg(room));
        }
    }

    void MenuBar(QMenuBar* bar)
    {
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            const QString text = action->text();
            const QRect item = bar->actionGeometry(action);
            if (item.isEmpty() || !bar->rect().contains(item)) {
                Cut(bar, "menu", WithoutMnemonic(text), "is not shown");
                continue;
            }
            Fit(bar, "menu", WithoutMnemonic(text), item, Qt::AlignCenter);
        }
    }

    // A chart shortens a title or an axis label that finds no room to "...".
    void Chart(QChartView* view)
    {
        QChart* chart = view->chart();
        if (!chart || !view->scene())
            return;
        QStringList shown;
        for (QGraphicsItem* item : view->scene()->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (!text || !text->isVisible())
                continue;
            shown << text->toPlainText();
            if (text->toPlainText().contains("...") || text->toPlainText().contains(QChar(0x2026)))
                Cut(view, "chart text", text->toPlainText(), "is shortened");
        }
        QStringList titles;
        if (!chart->title().isEmpty())
            titles << chart->title();
        for (QAbstractAxis* axis : chart->axes())
            if (axis->isVisible() && axis->isTitleVisible() && !axis->titleText().isEmpty())
                titles << axis->titleText();
        for (const QString& title : titles)
            if (!shown.contains(Plain(title)))
                Cut(view, "chart title", Plain(title), "is not shown whole");
    }

    void PanelCaption(TPanel* panel)
    {
        if (panel->Caption().isEmpty())
            return;
        Fit(panel, "panel caption", panel->Caption(), panel->rect(), Qt::AlignCenter, true);
    }

    QString form_;
    std::set<std::string> reported_;
    std::set<std::string> cuts_;
};

// Runs open, which shows a window modally as the program does; once that
// window shows, inside(window) runs and the window is then closed (by
// Escape, or, where that does not close it, by its Cancel button with the
// question answered OK). False when no new modal window came up.
bool WhileModal(TScriptedPrompt& prompt, const std::function<void()>& open,
                const std::function<void(QWidget*)>& inside)
{
    QWidget* before = QApplication::activeModalWidget();
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (seen || !modal || modal == before || !modal->isVisible())
            return;
        seen = true;
        poll.stop();
        inside(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        if (!modal->isVisible())
            return;
        for (QPushButton* button : modal->findChildren<QPushButton*>(QRegularExpression("CancelButton$")))
            if (button->isVisible()) {
                prompt.QueueAnswer(IDOK);
                button->click();
                break;
            }
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

// The longest values the rows of an information panel take for a model, as
// the pages write them.
TInfoPanelRows LongestInfoRows(const std::string& model)
{
    TInfoPanelRows rows;
    rows.CreDate = "2024/12/31 23:59";
    rows.AppVer = "1.0.0 (WYK)";
    rows.Serial = "ABC0123456 (" + model + ")";
    rows.ColorType = "unsupported / unsupported";
    rows.TotalPrint = "42,949,672 m2";
    rows.FirmVer = "unknown(PROM) / unknown(NVRAM)";
    rows.OpeTime = "P:71582788.1 h / D:71582788.1 h / M:71582788.1 h";
    rows.ActTag = "WYK_AC_029";
    rows.FpgaDigaVer = "unsupported / unsupported";
    rows.FilePath = "/home/engineer/.local/share/wykdesk/backup/ABC0123456_2024-12-31_23-59.rdi";
    return rows;
}

// The whole round of one language: the model families in turn.
class TLanguageRound {
public:
    explicit TLanguageRound(const std::string& language) : window_(OneModelPerFamily().front(), language)
    {
        window_.Put("Sys.rpt", TSysRptBuilder(0).Bytes());
        window_.form->Services().PrinterSerial = "ABC1234567";
        window_.form->MakePages();  // every page, shown or not
        window_.form->MakeDialogs();  // every dialog, opened or not
    }

    void Model(const std::string& model)
    {
        fit.Context = model;
        TMainForm& form = *window_.form;
        form.SelectModel(model);
        form.resize(kDesignedWidth, kDesignedHeight);
        // The information panels of the pages filled as after a receive.
        for (QWidget* panel : form.findChildren<QWidget*>(QRegularExpression("^[A-Z]{2}_InfoPanel$")))
            if (!panel->objectName().startsWith("SR_"))
                FillInfoPanel(&form, panel->objectName().left(3), LongestInfoRows(model));
        QApplication::processEvents();
        fit.Window("main window", &form);
        PageToolBars(form, model);
        ProcessTexts(form);
        Launcher(form);
        PageMonitors(form);
        Dialogs(form);
    }

    // Every monitor and logging dialog, made now if no model opened it.
    void MakeAllMonitors() { window_.form->ServiceMenu().LiveMonitors().MakeAll(); }

    TFitCheck fit;
    std::set<std::string> checkedForms;
    std::vector<std::string> coveredButtons;  // tool-bar buttons cut off or under another control

private:
    // The tool bars of the list-up pages below their information panels:
    // through received and opened lists, failed opens and clears in turn,
    // every button lies wholly inside its page and under no other control.
    void PageToolBars(TMainForm& form, const std::string& model)
    {
        const TInfoPanelRows rows = LongestInfoRows(model);
        TListInfoTexts info;
        info.CreDate = rows.CreDate;
        info.AppVer = rows.AppVer;
        info.Serial = rows.Serial;
        info.ColorType = rows.ColorType;
        info.TotalPrint = rows.TotalPrint;
        info.FirmVer = rows.FirmVer;
        info.OpeTime = rows.OpeTime;
        info.ActTag = rows.ActTag;
        info.FpgaDigaVer = rows.FpgaDigaVer;
        info.FilePath = rows.FilePath;
        struct TStep {
            const char* Name;
            bool Received;
            bool Listed;
        };
        // Each shown state after each other, wide lists and empty panels.
        const TStep steps[] = {{"received", true, true},  {"opened", false, true}, {"received", true, true},
                               {"failed open", false, false}, {"opened", false, true}, {"failed open", false, false},
                               {"received", true, true},  {"cleared", true, false}, {"opened", false, true},
                               {"cleared", true, false}, {"failed open", false, false}, {"opened", false, true}};
        auto* pages = form.findChild<QTabWidget*>("PageControl1");
        auto* params = form.findChild<QTabWidget*>("PR_PageControl");
        QWidget* shownPage = pages->currentWidget();
        QWidget* shownParam = params->currentWidget();
        for (const char* code : {"APR", "SIR", "LGA"}) {
            QWidget* sheet = form.findChild<QWidget*>(QString("TabSheet_") + code);
            const QString prefix = QString::fromLatin1(code) == "APR"   ? "AP_"
                                   : QString::fromLatin1(code) == "SIR" ? "SU_"
                                                                        : "LA_";
            if (!sheet || params->indexOf(sheet) < 0 || !params->isTabVisible(params->indexOf(sheet)))
                continue;
            pages->setCurrentWidget(form.findChild<QWidget*>("TabSheet_PRM"));
            params->setCurrentWidget(sheet);
            QApplication::processEvents();
            QWidget* bar = sheet->findChild<QWidget*>(prefix + "ToolBar");
            EXPECT_NE(bar, nullptr) << code;
            if (!bar)
                continue;
            std::string before = "shown";
            for (const TStep& step : steps) {
                ShowListInfoPanel(sheet, prefix, info, step.Received, step.Listed);
                QApplication::processEvents();
                const std::string when = std::string(step.Name) + " after " + before + " (" + model + ")";
                before = step.Name;
                for (QPushButton* button : bar->findChildren<QPushButton*>()) {
                    if (!button->isVisible())
                        continue;
                    const QRect inSheet(button->mapTo(sheet, QPoint(0, 0)), button->size());
                    if (!sheet->rect().contains(inSheet))
                        coveredButtons.push_back(button->objectName().toStdString() + " lies outside its page, " +
                                                 when);
                    // The control the window shows at each point of the button's edge.
                    const QRect r = button->rect().adjusted(1, 1, -1, -1);
                    std::vector<QPoint> edge;
                    for (int x = r.left(); x <= r.right(); x += 3)
                        edge.insert(edge.end(), {QPoint(x, r.top()), QPoint(x, r.bottom())});
                    for (int y = r.top(); y <= r.bottom(); y += 3)
                        edge.insert(edge.end(), {QPoint(r.left(), y), QPoint(r.right(), y)});
                    for (const QPoint& point : edge) {
                        QWidget* top = form.childAt(button->mapTo(&form, point));
                        if (top != button && !button->isAncestorOf(top)) {
                            coveredButtons.push_back(button->objectName().toStdString() + " lies under " +
                                                     (top ? ControlName(top).toStdString() : "nothing") + ", " + when);
                            break;
                        }
                    }
                }
            }
        }
        pages->setCurrentWidget(shownPage);
        params->setCurrentWidget(shownParam);
        QApplication::processEvents();
    }

    // Every processing notice the side menu's status line shows.
    void ProcessTexts(TMainForm& form)
    {
        auto* label = form.findChild<QLabel*>("ProcessLabel");
        ASSERT_NE(label, nullptr);
        QStringList texts;
        for (unsigned kind = 0; kind < 16; ++kind)
            if (const int id = TProcessDispDlg::ProcessMessageId(kind); id >= 0)
                texts << MessageQText(id);
        fit.LabelTexts("main window", label, texts);
    }

    // The launcher, opened from the side menu, with its Restart entry shown
    // as after a failed poll; each entry it offers opens its monitor.
    void Launcher(TMainForm& form)
    {
        TServiceFunctionMenu& menu = form.ServiceMenu();
        TPrinterMonitoringDlg& launcher = menu.PrinterMonitoringDialog();
        bool ran = false;
        QTimer::singleShot(0, [&] {
            WaitProcessingEvents([&] { return window_.sim.Requests("Sys.rpt") > 0 && form.IdleFlag.load() == 1; });
            launcher.findChild<QAction*>("Menu_Restart")->setVisible(true);
            fit.Window("PrinterMonitoringDlg", &launcher);
            checkedForms.insert("PrinterMonitoringDlg");
            for (QPushButton* entry : launcher.findChildren<QPushButton*>()) {
                if (!entry->property("Tag").isValid() || !entry->isVisibleTo(&launcher))
                    continue;
                entry->click();
                QApplication::processEvents();
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* monitor = qobject_cast<TLiveMonitorDlg*>(top);
                    if (!monitor || !monitor->isVisible())
                        continue;
                    fit.Window(monitor->objectName(), monitor);
                    checkedForms.insert(monitor->objectName().toStdString());
                    monitor->close();
                }
            }
            ran = true;
            launcher.findChild<QAction*>("Menu_Exit")->trigger();
        });
        menu.Functions().MonitoringSourceFlag = 1;
        menu.RunPrinterMonitoring("ABC1234567", form.IniFile()->CurrentModelName);
        EXPECT_TRUE(ran) << fit.Context;
    }

    // The monitors of the monitoring-information page, as snapshots.
    void PageMonitors(TMainForm& form)
    {
        for (const char* name : {"InkSysBitBtn", "SmtChipBitBtn", "HeaterSysBitBtn", "SensorBitBtn"}) {
            auto* button = form.findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr) << name;
            if (!button->parentWidget()->isVisibleTo(form.findChild<QWidget*>("MN_MenuBasePanel")))
                continue;
            button->setEnabled(true);  // as once the page holds a record
            WhileModal(window_.prompt, [button] { button->click(); }, [&](QWidget* monitor) {
                fit.Window(monitor->objectName() + " (snapshot)", monitor);
                checkedForms.insert(monitor->objectName().toStdString());
            });
            button->setEnabled(false);
        }
    }

    // The dialogs of the side menu's functions and of the menus, opened
    // through the hooks the functions call; then every other dialog of the
    // window, shown.
    void Dialogs(TMainForm& form)
    {
        TServiceFunctionMenu& menu = form.ServiceMenu();
        TSystemTime time{};
        int32_t blocks = 0;
        int digits = 0;
        TSerialEntryForm serial;
        const int rankSize = DecimalOrZero(form.IniFile()->CurrentModel.HeadRankSize);
        const std::vector<std::pair<const char*, std::function<void()>>> openers = {
            {"ConfigDlg", [&] { form.CommOptionClick(); }},
            {"SerialTagListDlg", [&] { form.SerialTagListClick(); }},
            {"MemberServiceDlg", [&] { form.MemberServiceClick(); }},
            {"VersionDlg", [&] { TVersionDlg(&form).exec(); }},
            {"RtcSetDateEntryDlg", [&] { menu.RunRtcDateEntry(time); }},
            {"EraseBlockCntSetDlg", [&] { menu.RunEraseBlockCount(blocks); }},
            {"HeadRankDigitSelDlg", [&] { menu.RunHeadRankDigitSel(0, digits); }},
            {"HdRnkEntryDlg", [&] { menu.RunHeadRankEntry(std::vector<int>(8, rankSize), rankSize); }},
            {"InstSubContFwSelDlg", [&] { menu.ChooseSubBoardTarget(); }},
            {"MediaTypeEditDlg", [&] { menu.RunMediaTypeEdit(); }},
            {"SerialEntryDlg", [&] { menu.RunSerialEntry(serial); }},
            {"BoardRepWizardDlg", [&] { menu.RunBoardRepWizard(); }},
            {"PanelEmulatorDlg", [&] { menu.RunPanelEmulator(); }},
        };
        for (const auto& [name, open] : openers) {
            const bool opened = WhileModal(window_.prompt, open, [&, name = name](QWidget* dialog) {
                fit.Window(name, dialog);
                checkedForms.insert(name);
                if (auto* help = dialog->findChild<QAction*>("Menu_Help")) {
                    help->trigger();
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (top->objectName() == "PanelEmulatorHelpDlg" && top->isVisible()) {
                            fit.Window("PanelEmulatorHelpDlg", top);
                            checkedForms.insert("PanelEmulatorHelpDlg");
                            top->close();
                        }
                }
            });
            EXPECT_TRUE(opened) << name << " did not open (" << fit.Context << ")";
        }
        // The rest: every dialog of the run not opened above, shown as it is
        // (not the windows earlier tests of this program left behind).
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            const std::string name = top->objectName().toStdString();
            if (!dialog || name.empty() || checkedForms.count(name) || earlier_.contains(top) ||
                qobject_cast<TLiveMonitorDlg*>(top) || qobject_cast<TPrinterMonitoringDlg*>(top))
                continue;
            dialog->show();
            fit.Window(top->objectName(), dialog);
            checkedForms.insert(name);
            dialog->hide();
        }
    }

    const QWidgetList earlier_ = QApplication::topLevelWidgets();  // before the window is made
    TSimMainWindow window_;
};

class CaptionFit : public ::testing::TestWithParam<const char*> {};

TEST_P(CaptionFit, EveryCaptionOfEveryFormShowsWhole)
{
    TLanguageRound round(GetParam());
    // The texts are measured in the font the program gets on a desktop
    // without a theme of its own: the generic "Sans Serif" at 9 pt, found
    // through the system's font configuration, as on an X server.
    const QFont font = QApplication::font();
    EXPECT_EQ(font.family(), "Sans Serif");
    EXPECT_EQ(font.pointSize(), 9);
    const QFontInfo resolved(font);
    EXPECT_TRUE(QFontDatabase::families().contains(resolved.family())) << resolved.family().toStdString();
    RecordProperty("font", (resolved.family() + " " + QString::number(resolved.pointSizeF()) + " pt").toStdString());
    for (const std::string& model : OneModelPerFamily()) {
        SCOPED_TRACE(model);
        round.Model(model);
    }
    for (const std::string& cut : round.fit.Cuts())
        ADD_FAILURE() << cut;
    for (const std::string& covered : round.coveredButtons)
        ADD_FAILURE() << covered;
    // Every monitor and logging dialog was opened by one model or another.
    round.MakeAllMonitors();
    int monitors = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<TLiveMonitorDlg*>(top)) {
            ++monitors;
            EXPECT_TRUE(round.checkedForms.count(top->objectName().toStdString()))
                << top->objectName().toStdString() << " was never opened";
        }
    }
    EXPECT_EQ(monitors, kMonitorDialogCount);
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFit, ::testing::ValuesIn(kLanguages));

// The same under the desktop's larger font sizes, handed to the program
// through the platform theme: at 11 pt in each language and at 14 pt in
// English and Japanese, each run walking a quarter of the model families
// (run q takes families q, q + 4, ...), so that at 11 pt the four languages
// walk every family once between them.
struct TDesktopRun {
    int Points;
    const char* Language;
    size_t Quarter;
};
void PrintTo(const TDesktopRun& run, std::ostream* out)
{
    *out << run.Language << "_" << run.Points << "pt";
}
const TDesktopRun kDesktopRuns[] = {{11, "English", 0}, {11, "Japanese", 1}, {11, "Korean", 2},
                                    {11, "Chinese", 3}, {14, "English", 1},  {14, "Japanese", 2}};

class DesktopCaptionFit : public ::testing::TestWithParam<TDesktopRun> {};

TEST_P(DesktopCaptionFit, EveryCaptionOfEveryFormShowsWholeAtTheDesktopFont)
{
    const TDesktopRun& run = GetParam();
    if (!GuiTestAppUnderDesktop("light", run.Points))
        GTEST_SKIP() << "the application was made before the desktop's theme could be given to it";
    TWykStyle::Install();  // as the program does, before any window
    ASSERT_EQ(QFontInfo(QApplication::font()).pointSize(), run.Points);
    TLanguageRound round(run.Language);
    const std::vector<std::string> models = OneModelPerFamily();
    for (size_t i = run.Quarter; i < models.size(); i += 4) {
        SCOPED_TRACE(models[i]);
        round.Model(models[i]);
    }
    for (const std::string& cut : round.fit.Cuts())
        ADD_FAILURE() << cut;
    for (const std::string& covered : round.coveredButtons)
        ADD_FAILURE() << covered;
}

INSTANTIATE_TEST_SUITE_P(Points, DesktopCaptionFit, ::testing::ValuesIn(kDesktopRuns));

}  // namespace CaptionFitTest
