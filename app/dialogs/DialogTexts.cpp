#include "dialogs/DialogTexts.h"

#include "lang/MessageText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace {

std::function<QString(int)>& Provider()
{
    static std::function<QString(int)> provider;
    return provider;
}

void SetControlText(QWidget* w, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(text);
    else
        w->setWindowTitle(text);
}

}  // namespace

void SetDialogFontProvider(std::function<QString(int slot)> provider)
{
    Provider() = std::move(provider);
}

QString DialogFontName(int slot)
{
    return Provider() ? Provider()(slot) : QString();
}

void ApplyControlTexts(QWidget* dialog, std::initializer_list<TControlText> rows)
{
    for (const TControlText& row : rows) {
        QWidget* w = row.control[0] == '\0' ? dialog : dialog->findChild<QWidget*>(QString::fromLatin1(row.control));
        if (!w)
            continue;
        if (row.messageId != kNoText) {
            const QString text = QString::fromStdString(GetMessageText(row.messageId));
            if (w == dialog)
                dialog->setWindowTitle(text);
            else
                SetControlText(w, text);
        }
        if (row.fontSlot >= 0) {
            const QString family = DialogFontName(row.fontSlot);
            if (!family.isEmpty()) {
                QFont f = w->font();
                f.setFamily(family);
                w->setFont(f);
            }
        }
    }
}
