#include "common/TextTable.h"

#include "common/AccessibleControl.h"
#include "common/ControlIndex.h"
#include "common/FileDlgInfo.h"
#include "common/Panel.h"
#include "lang/MessageText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

QString MessageQText(int id)
{
    return QString::fromStdString(GetMessageText(id));
}

QObject* FindControl(QWidget* root, const char* name)
{
    if (!root)
        return nullptr;
    if (!name || !*name)
        return root;
    if (const TControlIndex* index = TControlIndex::Current(root))
        return index->Find(name);
    return root->findChild<QObject*>(QString::fromLatin1(name));
}

namespace {

// The tab widget that holds a sheet, when the sheet is one.
QTabWidget* SheetOwner(QWidget* sheet)
{
    QWidget* stack = sheet->parentWidget();
    if (!qobject_cast<QStackedWidget*>(stack))
        return nullptr;
    return qobject_cast<QTabWidget*>(stack->parentWidget());
}

} // namespace

void SetControlCaption(QObject* control, const QString& text)
{
    if (!control)
        return;
    if (auto* a = qobject_cast<QAction*>(control)) {
        a->setText(text);
    } else if (auto* m = qobject_cast<QMenu*>(control)) {
        m->setTitle(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
        g->setTitle(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(text);
    } else if (auto* p = qobject_cast<TPanel*>(control)) {
        p->SetCaption(text);
    } else if (auto* f = qobject_cast<TFileDlgInfo*>(control)) {
        f->Title = text;
    } else if (auto* w = qobject_cast<QWidget*>(control)) {
        if (w->isWindow()) {
            w->setWindowTitle(text);
        } else if (QTabWidget* tabs = SheetOwner(w)) {
            tabs->setTabText(tabs->indexOf(w), text);
        }
        w->setProperty("Caption", text);
    }
}

void SetControlHint(QObject* control, const QString& text)
{
    if (auto* a = qobject_cast<QAction*>(control))
        a->setToolTip(text);
    else if (auto* w = qobject_cast<QWidget*>(control))
        w->setToolTip(text);
}

QFont LanguageFont(int slot, const QFont& base)
{
    QFont font = base;
    if (slot == 1) {
        // The language's fixed-pitch font.
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        font.setStyleHint(QFont::TypeWriter);
    } else if (slot == 4 || slot == 6) {
        // The semibold face of the language's interface font.
        font.setWeight(QFont::DemiBold);
    }
    return font;
}

void SetControlFont(QObject* control, int font)
{
    auto* w = qobject_cast<QWidget*>(control);
    if (!w || font < 0)
        return;
    // A font the control has already is not set again: setting it would
    // only make every control below it resolve its font anew.
    const QFont chosen = LanguageFont(font, w->font());
    if (chosen != w->font())
        w->setFont(chosen);
}

namespace {

TMissingControls* CurrentMissing = nullptr;

// Runs apply with the index of root's names: the one living for root, or one
// made for this table.
template <class F>
std::vector<std::string> WithIndex(QWidget* root, F apply)
{
    if (!root || TControlIndex::Current(root))
        return apply();
    const TControlIndex index(root);
    return apply();
}

std::vector<std::string> Report(std::vector<std::string> missing)
{
    if (CurrentMissing && !missing.empty())
        CurrentMissing->Note(missing);
    return missing;
}

}  // namespace

TMissingControls::TMissingControls() : outer_(CurrentMissing)
{
    CurrentMissing = this;
}

TMissingControls::~TMissingControls()
{
    CurrentMissing = outer_;
}

void TMissingControls::Note(const std::vector<std::string>& names)
{
    names_.insert(names_.end(), names.begin(), names.end());
}

std::vector<std::string> ApplyTextRows(QWidget* root, const std::vector<TTextRow>& rows)
{
    return WithIndex(root, [&] {
        std::vector<std::string> missing;
        for (const TTextRow& row : rows) {
            QObject* control = FindControl(root, row.Control);
            if (!control) {
                missing.emplace_back(row.Control);
                continue;
            }
            SetControlFont(control, row.Font);
            if (row.MessageId < 0 && !row.Prefix && !row.Suffix && row.SuffixId < 0)
                continue;  // a font-only row: the control keeps its text
            QString text = row.Prefix ? QString::fromUtf8(row.Prefix) : QString();
            if (row.MessageId >= 0)
                text += MessageQText(row.MessageId);
            if (row.Suffix)
                text += QString::fromUtf8(row.Suffix);
            if (row.SuffixId >= 0)
                text += MessageQText(row.SuffixId);
            SetControlCaption(control, text);
        }
        // The controls these captions name are named anew.
        TAccessibleControl::NameByCaptions(root);
        return Report(std::move(missing));
    });
}

std::vector<std::string> ApplyHintRows(QWidget* root, const std::vector<THintRow>& rows)
{
    return WithIndex(root, [&] {
        std::vector<std::string> missing;
        for (const THintRow& row : rows) {
            if (QObject* control = FindControl(root, row.Control.c_str()))
                SetControlHint(control, MessageQText(row.MessageId));
            else
                missing.push_back(row.Control);
        }
        return Report(std::move(missing));
    });
}

std::vector<std::string> ApplyNameRows(QWidget* root, const std::vector<THintRow>& rows)
{
    return WithIndex(root, [&] {
        std::vector<std::string> missing;
        for (const THintRow& row : rows) {
            if (auto* control = qobject_cast<QWidget*>(FindControl(root, row.Control.c_str())))
                control->setAccessibleName(MessageQText(row.MessageId));
            else
                missing.push_back(row.Control);
        }
        return Report(std::move(missing));
    });
}

std::vector<std::string> ApplyColumnRows(QWidget* root, const std::vector<TColumnRow>& rows)
{
    return WithIndex(root, [&] {
        std::vector<std::string> missing;
        for (const TColumnRow& row : rows) {
            auto* list = qobject_cast<QAbstractItemView*>(FindControl(root, row.Control));
            QAbstractItemModel* model = list ? list->model() : nullptr;
            if (!model) {
                missing.emplace_back(row.Control);
                continue;
            }
            const int captions = static_cast<int>(row.Columns.size());
            if (captions > model->columnCount())
                missing.push_back(std::string(row.Control) + ": " + std::to_string(captions) + " captions for " +
                                  std::to_string(model->columnCount()) + " columns");
            const int count = std::min(model->columnCount(), captions);
            for (int i = 0; i < count; ++i) {
                const TColumnText& c = row.Columns[static_cast<std::size_t>(i)];
                QString text = c.MessageId >= 0 ? MessageQText(c.MessageId)
                                                : QString::fromUtf8(c.Literal ? c.Literal : "");
                if (c.Suffix)
                    text += QString::fromUtf8(c.Suffix);
                model->setHeaderData(i, Qt::Horizontal, text);
            }
        }
        return Report(std::move(missing));
    });
}

std::vector<std::string> ApplyFonts(QWidget* root, const std::vector<const char*>& controls, int font)
{
    return WithIndex(root, [&] {
        std::vector<std::string> missing;
        for (const char* name : controls) {
            if (QObject* control = FindControl(root, name))
                SetControlFont(control, font);
            else
                missing.emplace_back(name);
        }
        return Report(std::move(missing));
    });
}
