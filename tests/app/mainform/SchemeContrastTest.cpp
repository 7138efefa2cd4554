// Every shown text reads under the desktop's colour scheme: in each language,
// with the program started on a desktop with a dark scheme, every page of the
// main window (one model of each page set), every dialog the window makes, a
// message box, the menu bar's menus, a tooltip and a file dialog are drawn
// under the dark scheme, a high-contrast scheme and the light default, the
// desktop switching between them. Each shown text's contrast is measured
// from the window's pixels: its most contrasting pixel against the colour
// that most of its area shows (what it is drawn on). Every text that reads
// at 3:1 or more under the light default reads so under the other schemes,
// at 4.5:1 where the light default gives 4.5:1. Each window is drawn once
// per scheme, each page of a dialog's page stacks too; a window that shows
// only texts already drawn alike (a page as another model shows it) is not
// drawn again.
#include "support/DesktopScheme.h"
#include "support/DrawnOver.h"
#include "support/MadeDialogs.h"
#include "support/ScopedPrompt.h"
#include "support/ShownCaption.h"
#include "support/WhereFaults.h"

#include "common/Panel.h"
#include "common/TextTable.h"
#include "startup/WykStyle.h"
#include "ui/QtUserPrompt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace SchemeContrastTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};
// The light default last: a window goes through them forwards or backwards,
// starting with the scheme the last one ended with.
const char* const kSchemes[] = {"dark", "contrast", "light"};
constexpr int kLight = 2;

// The relative luminance of a colour (sRGB).
double Luminance(QRgb c)
{
    static const std::vector<double> linear = [] {
        std::vector<double> table(256);
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            table[size_t(v)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[size_t(qRed(c))] + 0.7152 * linear[size_t(qGreen(c))] + 0.0722 * linear[size_t(qBlue(c))];
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a text reads in the picture (RGB32) of its area: its most contrasting
// pixel against the colour most of the area shows; 0 where the area shows
// one colour alone (no text to read).
double ReadsAt(const QImage& picture, const QRect& area)
{
    const QRect r = area & picture.rect();
    std::vector<std::pair<QRgb, int>> counts;  // the few colours of a text's area, most seen first
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb colour = line[x] | 0xFF000000;
            auto seen = std::find_if(counts.begin(), counts.end(), [colour](const auto& c) { return c.first == colour; });
            if (seen == counts.end()) {
                counts.emplace_back(colour, 1);
            } else {
                ++seen->second;
                for (; seen != counts.begin() && std::prev(seen)->second < seen->second; --seen)
                    std::iter_swap(seen, std::prev(seen));
            }
        }
    }
    if (counts.size() < 2)
        return 0;
    const QRgb ground = counts.front().first;
    double best = 1;
    for (const auto& [colour, n] : counts)
        best = std::max(best, Contrast(colour, ground));
    return best;
}

// A text the window shows, where it shows it (in the window's coordinates),
// and what it is drawn in and on: the colours, font and state of its control
// and the colours of the controls it lies in.
struct TShownText {
    std::string Control;
    QString Text;
    QRect InWindow;
    QString Look;
};

QString LookOf(const QWidget* w, const QWidget* window)
{
    QString look = w->font().toString() + (w->isEnabled() ? "" : " disabled");
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QPalette& palette = p->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText})
            look += " " + palette.color(role).name();
        if (auto* panel = qobject_cast<const TPanel*>(p))
            look += " panel " + panel->Colour().name();
        look += p->autoFillBackground() ? " filled " : " " + p->styleSheet();
        if (p == window)
            break;
    }
    return look;
}

QSize TextSize(const QWidget* w, const QString& text)
{
    return w->fontMetrics().size(Qt::TextShowMnemonic, text);
}

QRect ButtonTextRect(QAbstractButton* button)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    QStyle* style = button->style();
    if (qobject_cast<QCheckBox*>(button))
        return QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                   TextSize(button, button->text()),
                                   style->subElementRect(QStyle::SE_CheckBoxContents, &opt, button));
    if (qobject_cast<QRadioButton*>(button))
        return QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                   TextSize(button, button->text()),
                                   style->subElementRect(QStyle::SE_RadioButtonContents, &opt, button));
    QRect room = qobject_cast<QPushButton*>(button) ? style->subElementRect(QStyle::SE_PushButtonContents, &opt, button)
                                                    : button->rect();
    QSize size = TextSize(button, button->text());
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const QRect both = QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter,
                                           QSize(size.width() + icon, size.height()), room);
    return both.adjusted(icon, 0, 0, 0);
}

// Every text the window shows: captions (labels, buttons, group titles, tabs,
// list headers, menu entries, panels' captions), the texts of fields (edits,
// combo boxes), of lists' visible cells and of memos.
std::vector<TShownText> ShownTexts(QWidget* window)
{
    std::vector<TShownText> shown;
    const auto add = [&](const QWidget* w, const QString& text, const QRect& r, const QString& look = {}) {
        const QRect part = ShownPart(w, r, true);
        if (!part.isEmpty() && !text.trimmed().isEmpty())
            shown.push_back({ControlName(w).toStdString(), text, part.translated(w->mapTo(window, QPoint(0, 0))),
                             LookOf(w, window) + look});
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->window() != window || !w->isVisibleTo(window) || (w != window && !w->isVisible()))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->pixmap().isNull() || label->text().isEmpty())
                continue;
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            add(label, label->text(),
                rich ? label->contentsRect()
                     : label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add(group, group->title(), GroupTitleRect(group));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            auto* tool = qobject_cast<QToolButton*>(button);
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                add(button, WithoutMnemonic(button->text()), ButtonTextRect(button));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const int ring = edit->hasFrame() ? 3 : 0;
            add(edit, edit->displayText(), edit->rect().adjusted(ring, ring, -ring, -ring));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isEditable())
                continue;  // its edit is looked at
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = false;
            opt.frame = combo->hasFrame();
            opt.currentText = combo->currentText();
            add(combo, combo->currentText(),
                combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo));
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i))
                    add(bar, WithoutMnemonic(bar->tabText(i)),
                        QStyle::alignedRect(bar->layoutDirection(), Qt::AlignCenter, TextSize(bar, bar->tabText(i)),
                                            bar->tabRect(i)));
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (!header->model())
                continue;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const QString text = header->model()->headerData(i, header->orientation()).toString();
                const int at = header->sectionViewportPosition(i), size = header->sectionSize(i);
                const QRect cell = header->orientation() == Qt::Horizontal ? QRect(at, 0, size, header->height())
                                                                           : QRect(0, at, header->width(), size);
                add(header, text, cell.adjusted(3, 2, -3, -2).translated(header->viewport()->pos()));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            QAbstractItemModel* model = view->model();
            if (!model)
                continue;
            const QRect room = view->viewport()->rect();
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
                    const QModelIndex index = model->index(r, c, view->rootIndex());
                    const QRect cell = view->visualRect(index) & room;
                    if (!cell.isEmpty())
                        add(view, index.data().toString(), cell.adjusted(2, 1, -2, -1).translated(view->viewport()->pos()),
                            index.data(Qt::ForegroundRole).toString() + index.data(Qt::BackgroundRole).toString() +
                                (view->selectionModel() && view->selectionModel()->isSelected(index) ? " selected" : ""));
                }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            add(memo, memo->toPlainText().left(40), memo->viewport()->geometry());
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            add(rich, rich->toPlainText().left(40), rich->viewport()->geometry());
        } else if (auto* menuBar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : menuBar->actions())
                if (a->isVisible())
                    add(menuBar, WithoutMnemonic(a->text()), menuBar->actionGeometry(a));
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    add(menu, WithoutMnemonic(a->text()), menu->actionGeometry(a).adjusted(2, 1, -2, -1));
        } else if (auto* panel = qobject_cast<TPanel*>(w)) {
            add(panel, panel->Caption(),
                panel->fontMetrics().boundingRect(panel->rect(), Qt::AlignCenter | Qt::TextWordWrap, panel->Caption()));
        }
    }
    return shown;
}

// Draws windows under each scheme and gathers the texts that read worse than
// under the light default.
class TContrastJudge {
public:
    // The window that show() brings up under each scheme in turn, drawn once
    // per scheme; show() is called again after each switch.
    void Drawn(const std::string& where, const std::function<QWidget*()>& show)
    {
        std::vector<int> order = {0, 1, 2};
        if (qgetenv("WYK_DESKTOP_SCHEME") == kSchemes[kLight])
            std::reverse(order.begin(), order.end());
        std::vector<TShownText> texts;
        std::vector<std::vector<double>> reads(std::size(kSchemes));
        for (int s : order) {
            SwitchDesktopScheme(kSchemes[s]);
            QWidget* window = show();
            if (!window) {
                ADD_FAILURE() << where << " did not show under the " << kSchemes[s] << " scheme";
                return;
            }
            QApplication::processEvents();
            if (s == order.front()) {
                // A window that shows only texts drawn alike in windows
                // before (a page as another model shows it) is not drawn again.
                texts = ShownTexts(window);
                const size_t before = seen_.size();
                for (const TShownText& text : texts)
                    seen_.insert(Key(text));
                if (seen_.size() == before)
                    return;
            }
            // A window kept from painting while it is walked is drawn for the picture.
            const bool quiet = !window->updatesEnabled();
            window->setUpdatesEnabled(true);
            const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            window->setUpdatesEnabled(!quiet);
            for (const TShownText& text : texts)
                reads[size_t(s)].push_back(ReadsAt(picture, text.InWindow));
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            const double light = reads[kLight][i];
            const double need = light >= 4.5 ? 4.5 : light >= 3 ? 3 : 0;
            ++measured;
            for (int s = 0; s < kLight; ++s)
                if (reads[size_t(s)][i] < need)
                    faults[QString("%1 \"%2\" reads at %3:1 under the %4 scheme, at %5:1 under the light default")
                               .arg(QString::fromStdString(texts[i].Control), texts[i].Text.left(40))
                               .arg(reads[size_t(s)][i], 0, 'f', 1)
                               .arg(kSchemes[s])
                               .arg(light, 0, 'f', 1)
                               .toStdString()]
                        .insert(where);
        }
    }

    void Window(QWidget& window, const std::string& where)
    {
        Drawn(where, [&window] { return &window; });
    }

    // A dialog as it shows, then each other page of each of its page stacks
    // and tab widgets that shows.
    void Dialog(QDialog& dialog)
    {
        const std::string name = dialog.objectName().toStdString();
        Window(dialog, name);
        for (QStackedWidget* stack : dialog.findChildren<QStackedWidget*>()) {
            if (!stack->isVisible())
                continue;
            auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
            const int before = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                if (i == before)
                    continue;
                tabs ? tabs->setCurrentIndex(i) : stack->setCurrentIndex(i);
                QApplication::processEvents();
                Window(dialog, name + " " + stack->widget(i)->objectName().toStdString());
            }
            tabs ? tabs->setCurrentIndex(before) : stack->setCurrentIndex(before);
            QApplication::processEvents();
        }
    }

    TWhereFaults faults;
    int measured = 0;

private:
    static std::string Key(const TShownText& text)
    {
        return QString("%1 %2 %3,%4 %5x%6 %7")
            .arg(QString::fromStdString(text.Control), text.Text)
            .arg(text.InWindow.x())
            .arg(text.InWindow.y())
            .arg(text.InWindow.width())
            .arg(text.InWindow.height())
            .arg(text.Look)
            .toStdString();
    }

    std::set<std::string> seen_;
};

// A prompt that shows the first box or file dialog asked for as the program
// shows it, and hands every other (a worker's error box while the first one
// waits) to the prompt it stands in for.
class TFirstAskShown final : public TScopedPrompt {
public:
    int MessageBox(const TMessageBoxRequest& request) override
    {
        return std::exchange(first_, false) ? qt_.MessageBox(request) : Previous().MessageBox(request);
    }
    bool FileDialog(const TFileDialogRequest& request, std::string& path) override
    {
        return std::exchange(first_, false) ? qt_.FileDialog(request, path) : Previous().FileDialog(request, path);
    }

private:
    TQtUserPrompt qt_;
    bool first_ = true;
};

// The window the program shows through its prompt while ask() waits for
// its answer (a message box, a file dialog), drawn under each scheme, then
// closed.
void AskedUnderEachScheme(TContrastJudge& judge, const std::string& where, const std::function<void()>& ask)
{
    TFirstAskShown shown;
    bool drawn = false;
    // Looks for the window on each tick until it waits modal.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        judge.Window(*dialog, where);
        drawn = true;
        dialog->reject();
    });
    poll.start();
    ask();
    poll.stop();
    EXPECT_TRUE(drawn) << where;
}

// Each menu of the window's menu bar, opened.
void MenusUnderEachScheme(TContrastJudge& judge, QMainWindow& window)
{
    for (QAction* entry : window.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu || !entry->isVisible())
            continue;
        menu->popup(window.mapToGlobal(window.menuBar()->actionGeometry(entry).bottomLeft()));
        ASSERT_TRUE(WaitProcessingEvents([menu] { return menu->isVisible(); }));
        judge.Window(*menu, "menu " + WithoutMnemonic(entry->text()).toStdString());
        menu->hide();
    }
}

// A tooltip of a control of the window, shown anew under each scheme.
void ToolTipUnderEachScheme(TContrastJudge& judge, QWidget& window)
{
    QWidget* owner = nullptr;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->toolTip().isEmpty() && w->isVisible()) {
            owner = w;
            break;
        }
    ASSERT_NE(owner, nullptr) << "no control of the window has a tooltip";
    judge.Drawn("tooltip of " + ControlName(owner).toStdString(), [owner]() -> QWidget* {
        QToolTip::hideText();
        QApplication::processEvents();
        QToolTip::showText(owner->mapToGlobal(QPoint(2, 2)), owner->toolTip(), owner);
        QWidget* tip = nullptr;
        WaitProcessingEvents([&tip] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible())
                    tip = top;
            return tip != nullptr;
        });
        return tip;
    });
    QToolTip::hideText();
}

class SchemeContrast : public ::testing::TestWithParam<const char*> {};

TEST_P(SchemeContrast, EveryShownTextReadsUnderEveryScheme)
{
    if (!GuiTestAppUnderDesktop("dark"))
        GTEST_SKIP() << "the application was made before the desktop's theme could be given to it";
    TWykStyle::Install();  // as the program does, before any window
    TContrastJudge judge;
    TMadeDialogs made(GetParam());
    // The pages are walked unpainted; each is painted for its pictures.
    made.main->setUpdatesEnabled(false);
    ForEachPageOfEachPageSet(*made.main, [&](const std::string& model, const std::string& page, QWidget*) {
        judge.Window(*made.main, model + " " + page);
    });
    made.main->setUpdatesEnabled(true);
    made.ForEach([&](QDialog& dialog) { judge.Dialog(dialog); });
    MenusUnderEachScheme(judge, *made.main);
    ToolTipUnderEachScheme(judge, *made.main);
    AskedUnderEachScheme(judge, "message box", [] {
        ShowMessageBox(MessageQText(1216).toStdString(), "wykdesk", MB_OKCANCEL | MB_ICONQUESTION);
    });
    AskedUnderEachScheme(judge, "file dialog", [&made] {
        std::string path;
        AskOpenFile("Open", "Parameter files|*.prm|All files|*.*", path, made.logs.Path().string());
    });
    RecordProperty("texts", judge.measured);
    EXPECT_GT(judge.measured, 1000);
    ReportWhereFaults(judge.faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, SchemeContrast, ::testing::ValuesIn(kLanguages));

}  // namespace SchemeContrastTest
