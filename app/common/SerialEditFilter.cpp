#include "common/SerialEditFilter.h"

#include "common/FieldValidator.h"
#include "common/TypedText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace SerialEditFilter {

// The keys that delete text: the rule keeps a field's text as long as it is.
bool DeletesText(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)
        return true;
    for (QKeySequence::StandardKey k : {QKeySequence::Cut, QKeySequence::DeleteStartOfWord,
                                        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
                                        QKeySequence::DeleteCompleteLine})
        if (key->matches(k))
            return true;
    return false;
}

}  // namespace SerialEditFilter

TSerialEditFilter::TSerialEditFilter(QObject* parent, TSerialFieldKind kind, int maxLength)
    : QObject(parent), kind_(kind), maxLength_(maxLength)
{
}

void TSerialEditFilter::Attach(QWidget* field)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field))
        edit = combo->lineEdit();
    if (!edit) {
        field->installEventFilter(this);
        return;
    }
    edit->installEventFilter(this);
    if (edit != field)
        field->installEventFilter(this);
    // A destination letter and a number keep their length; a typed header
    // starts anew over a header chosen from the list.
    if (!edit->validator()) {
        const int minLength = edit != field ? 1 : maxLength_;
        new TFieldValidator(edit, [kind = kind_, minLength, maxLength = maxLength_](std::string& text) {
            return SerialTextAllowed(kind, minLength, maxLength, text);
        });
    }
}

bool TSerialEditFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!edit && combo)
        edit = combo->lineEdit();
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (OnEnter)
            OnEnter();
        return true;
    }
    if (!combo && edit)
        combo = qobject_cast<QComboBox*>(edit->parentWidget());
    const bool deleteKey = SerialEditFilter::DeletesText(key);
    // Only typed characters are the rule's: the keys that move the caret or
    // the focus, Escape and the shortcuts go to the field and its dialog. A
    // character outside plain ASCII is dropped.
    const QString typed = TypedText(key);
    char ch = 0;
    if (!typed.isEmpty())
        ch = typed.size() == 1 && typed[0].unicode() < 128 ? static_cast<char>(typed[0].unicode()) : '\x7f';
    if (!edit) {
        // A list-only combo box: letters and digits go to its own search.
        return deleteKey || (ch != 0 && !SerialKeyTaken(kind_, ch));
    }
    if (edit->isReadOnly())
        return ch != 0 || deleteKey;
    std::string text = edit->text().toStdString();
    // A selected text takes the character at its start, as after Home there.
    int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // Typing over a header chosen from the list starts it anew.
    const bool chosen = combo && combo->currentIndex() >= 0 && ch != 0 && SerialKeyTaken(kind_, ch);
    if (chosen) {
        text.clear();
        caret = 0;
    }
    if (!ApplySerialKey(kind_, maxLength_, ch, deleteKey, text, caret))
        return false;
    if (deleteKey || !SerialKeyTaken(kind_, ch))
        return true;
    if (chosen)
        combo->setCurrentIndex(-1);
    const QString after = QString::fromStdString(text);
    if (after != edit->text())
        edit->setText(after);
    // The caret goes past the character taken, the same one as before too.
    edit->setCursorPosition(caret);
    return true;
}
