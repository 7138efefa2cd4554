// Every read-only memo of every dialog opens at its first line and shows its
// text whole, in each language of the language file, in the application's
// font and in one two pixels larger. The dialogs are those a
// tool that looks at every form makes (the main window's dialogs), with those
// the window makes only when it opens them (the panel emulator with its help,
// the version and member-service dialogs); each is shown as the program shows
// it, which fills and places the memos of some by the model (the media-name
// editor's help by the model's kind of names, the head-rank entry's note as
// high as the model's head rows), so once for a model of each kind and each
// count of rows; the digit choice also with a registered count. Every page of
// a dialog's page stacks is visited. The monitors and their launcher run
// polls once shown: they hold no memo.
//
// A memo is a read-only text edit, plain or rich. It shows its text whole
// when it is scrolled to its start, needs no scroll bar, and every row it
// draws lies whole inside the part of its viewport that its window shows. A
// line of the text (up to a line break) may wrap onto more rows, as the
// head-rank entry's narrow note does; its last row must then fill at least a
// quarter of the memo's text width: a word or two left alone on a row ("で、"
// of a sentence, "code.") is a fault. The memos of short lines thus show
// each line on one row. A scrolling text, whose scroll bar always shows (the
// panel emulator's help, a page of text in a window of its designed size),
// is read by scrolling: it opens at its first line. A memo its window does
// not show at all (the head-rank entry's notes, past the dialog's visible
// width) is not measured. Word-wrapped labels are captions, held whole by the
// caption-fit test.
#include "support/DrawnOver.h"
#include "support/GuiTestApp.h"
#include "support/ScriptedPrompt.h"

#include "common/ProgramFolder.h"
#include "dialogs/HeadRankDigitSelDlg.h"
#include "dialogs/MemberServiceDlg.h"
#include "dialogs/VersionDlg.h"
#include "headrank/HeadRankRegistration.h"
#include "mainform/MainForm.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/MainPanelEmulatorHost.h"
#include "mainform/ServiceFunctionMenu.h"
#include "models/PrinterInfoRecord.h"
#include "monitors/LiveMonitorDlg.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "panel/PanelEmulatorDlg.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ModelData.h"
#include "settings/ZufIniFile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace MemoWholeTest {

// A case: a language of the language file, and how many pixels larger than
// its own the application's font is made (the dialogs' texts in it).
struct TMemoCase {
    const char* Language;
    int LargerPixels;
};

void PrintTo(const TMemoCase& c, std::ostream* out)
{
    const std::string larger = ", the font " + std::to_string(c.LargerPixels) + " px larger";
    *out << testing::PrintToString(std::string(c.Language) + (c.LargerPixels ? larger : std::string()));
}

const TMemoCase kCases[] = {
    {"English", 0}, {"Japanese", 0}, {"Korean", 0}, {"Chinese", 0},
    {"English", 2}, {"Japanese", 2}, {"Korean", 2}, {"Chinese", 2},
};

// The application's font made so many pixels larger while it lives.
class TLargerAppFont {
public:
    explicit TLargerAppFont(int pixels) : own_(QApplication::font())
    {
        if (pixels == 0)
            return;
        QFont larger = own_;
        larger.setPixelSize(QFontInfo(own_).pixelSize() + pixels);
        QApplication::setFont(larger);
    }
    ~TLargerAppFont() { QApplication::setFont(own_); }
    TLargerAppFont(const TLargerAppFont&) = delete;
    TLargerAppFont& operator=(const TLargerAppFont&) = delete;

private:
    const QFont own_;
};

// One model of each kind of names the media-name editor edits (media or user
// types) and of each count of head rows the head-rank entry shows.
std::vector<std::string> MemoModels()
{
    std::vector<std::string> models;
    std::set<std::pair<bool, int>> kinds;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        if (row.modelNumber == kModelNumberDisconnect)
            continue;
        const TModelData model = TModelData::FromRow(row);
        const THeadRankModel rank = THeadRankModel::From(model);
        int rows = 0;
        for (int slot = 0; slot < 8; ++slot)
            rows += rank.Shown(slot) ? 1 : 0;
        if (kinds.insert({model.UserTypeFlag != 0, rows}).second)
            models.emplace_back(row.modelName);
    }
    return models;
}

// A row the memo draws: the line of the text it belongs to, its box in the
// viewport (its text's width, the row's height) and its text.
struct TMemoRow {
    int Line;
    QRectF Box;
    QString Text;
};

// The rows of every line of the memo's text, where the memo draws them.
template <class TEdit>
std::vector<TMemoRow> MemoRows(TEdit* memo)
{
    std::vector<TMemoRow> rows;
    QTextDocument* doc = memo->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        doc->documentLayout()->blockBoundingRect(block);  // lays out a line the memo has not drawn yet
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine row = layout->lineAt(i);
            QTextCursor start(doc);
            start.setPosition(block.position() + row.textStart());
            const QRect at = memo->cursorRect(start);
            rows.push_back({block.blockNumber(), QRectF(at.left(), at.top(), row.naturalTextWidth(), row.height()),
                            block.text().mid(row.textStart(), row.textLength()).trimmed()});
        }
    }
    return rows;
}

// Gathers the memos that do not show their text whole, each fault once with
// the first model it was met with.
class TMemoCheck {
public:
    void Dialog(const std::string& model, QDialog* dialog)
    {
        model_ = model;
        Memos(dialog);
        for (QStackedWidget* stack : dialog->findChildren<QStackedWidget*>()) {
            const int shown = stack->currentIndex();
            for (int page = 0; page < stack->count(); ++page) {
                stack->setCurrentIndex(page);
                QApplication::processEvents();
                Memos(dialog);
            }
            stack->setCurrentIndex(shown);
        }
    }

    std::map<std::string, std::string> faults;  // the fault, the model
    std::set<std::string> measured;  // "dialog/memo" of every memo measured

private:
    void Memos(QDialog* dialog)
    {
        for (QPlainTextEdit* memo : dialog->findChildren<QPlainTextEdit*>())
            if (memo->isReadOnly())
                Memo(dialog, memo);
        for (QTextEdit* memo : dialog->findChildren<QTextEdit*>())
            if (memo->isReadOnly())
                Memo(dialog, memo);
    }

    template <class TEdit>
    void Memo(QDialog* dialog, TEdit* memo)
    {
        QWidget* viewport = memo->viewport();
        const QRect shown = ShownPart(viewport, viewport->rect());
        if (!memo->isVisible() || shown.isEmpty())
            return;
        const std::string name = dialog->objectName().toStdString() + "/" + memo->objectName().toStdString();
        measured.insert(name);
        auto fault = [&](const std::string& what) { faults.emplace(name + " " + what, model_); };
        const QScrollBar* vertical = memo->verticalScrollBar();
        const QScrollBar* horizontal = memo->horizontalScrollBar();
        if (vertical->value() != vertical->minimum() || horizontal->value() != horizontal->minimum())
            fault("opens scrolled to " + std::to_string(vertical->value()) + ", " + std::to_string(horizontal->value()));
        if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            return;  // a scrolling text
        if (vertical->maximum() > vertical->minimum() || horizontal->maximum() > horizontal->minimum())
            fault("needs a scroll bar");
        const std::vector<TMemoRow> rows = MemoRows(memo);
        const qreal textWidth = viewport->width() - 2 * memo->document()->documentMargin();
        for (size_t i = 0; i < rows.size(); ++i) {
            const TMemoRow& row = rows[i];
            const QRectF room(shown);
            if (row.Box.top() < room.top() || row.Box.bottom() > room.bottom() || row.Box.left() < room.left() ||
                row.Box.right() > room.right())
                fault(QString("cuts its row \"%1\" at %2,%3 %4 x %5 px: its viewport shows %6,%7 %8 x %9")
                          .arg(row.Text)
                          .arg(row.Box.left())
                          .arg(row.Box.top())
                          .arg(row.Box.width())
                          .arg(row.Box.height())
                          .arg(shown.left())
                          .arg(shown.top())
                          .arg(shown.width())
                          .arg(shown.height())
                          .toStdString());
            const bool wrapped = i > 0 && rows[i - 1].Line == row.Line;
            const bool last = i + 1 == rows.size() || rows[i + 1].Line != row.Line;
            if (wrapped && last && row.Box.width() < textWidth / 4)
                fault(QString("wraps a line, leaving \"%1\" alone on a row: %2 of its %3 px")
                          .arg(row.Text)
                          .arg(qRound(row.Box.width()))
                          .arg(qRound(textWidth))
                          .toStdString());
        }
    }

    std::string model_;
};

class MemoWhole : public ::testing::TestWithParam<TMemoCase> {};

TEST_P(MemoWhole, EveryReadOnlyMemoOfEveryDialogOpensAtItsFirstLineAndShowsItsTextWhole)
{
    GuiTestApp();
    SetProgramFolder(WYK_BIN_DIR);
    const TLargerAppFont font(GetParam().LargerPixels);
    const QWidgetList earlier = QApplication::topLevelWidgets();
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    {
        TZUFIniFile ini(store);  // stored when it goes
        ini.Language = GetParam().Language;
    }
    TMainForm main(nullptr, &store);
    main.show();
    QApplication::processEvents();
    main.MakeDialogs();
    main.ServiceMenu().LiveMonitors().MakeAll();
    TMainPanelEmulatorHost panelHost(main);
    TPanelEmulatorDlg panel(&main, panelHost);
    TVersionDlg version(&main);
    TMemberServiceDlg member(&main, *main.IniFile(), main.MemberPassword());

    TMemoCheck check;
    for (const std::string& model : MemoModels()) {
        main.SelectModel(model);
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (!dialog || earlier.contains(top))
                continue;
            if (qobject_cast<TLiveMonitorDlg*>(top) || qobject_cast<TPrinterMonitoringDlg*>(top)) {
                EXPECT_TRUE(top->findChildren<QPlainTextEdit*>().isEmpty() && top->findChildren<QTextEdit*>().isEmpty())
                    << top->objectName().toStdString() << " holds a memo, which this test does not show";
                continue;
            }
            std::vector<int> registered = {0};  // the digit choice's memo names a registered count
            auto* digits = qobject_cast<THeadRankDigitSelDlg*>(top);
            if (digits)
                registered.push_back(40);
            for (int count : registered) {
                if (digits)
                    digits->RegisteredRankDigits = count;
                dialog->show();
                QApplication::processEvents();
                check.Dialog(model, dialog);
                dialog->hide();
            }
        }
    }
    for (const auto& [fault, model] : check.faults)
        ADD_FAILURE() << fault << " (model " << model << ")";
    // The memos were met: those filled when their dialog is made and those
    // filled when it shows.
    for (const char* memo : {"MediaTypeEditDlg/Memo2", "EraseBlockCntSetDlg/MP_Memo", "HeadRankDigitSelDlg/Memo1",
                             "HdRnkEntryDlg/Memo2", "PanelEmulatorHelpDlg/Memo"})
        EXPECT_TRUE(check.measured.count(memo)) << memo;
}

INSTANTIATE_TEST_SUITE_P(Languages, MemoWhole, ::testing::ValuesIn(kCases));

}  // namespace MemoWholeTest
