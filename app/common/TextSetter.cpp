#include "common/TextSetter.h"

#include "lang/MessageText.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {

void SetCaption(QObject* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setWindowTitle(text);
}

void SetFontSlot(QObject* control, int slot)
{
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget || slot < 0 || slot >= static_cast<int>(MessageFonts.size()) || MessageFonts[slot].empty())
        return;
    // The language's font first; the platform's own font where it is not installed.
    QFont font = widget->font();
    font.setFamilies({QString::fromStdString(MessageFonts[slot]), QWidget().font().family()});
    widget->setFont(font);
}

}  // namespace

void ApplyControlTexts(QWidget* form, std::span<const TControlText> table)
{
    for (const TControlText& t : table) {
        QObject* control = *t.control ? form->findChild<QObject*>(t.control) : form;
        if (!control)
            continue;
        if (t.messageId != NoText)
            SetCaption(control, QString::fromStdString(GetMessageText(t.messageId)));
        SetFontSlot(control, t.fontSlot);
    }
}
