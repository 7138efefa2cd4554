#include "common/TypedText.h"

#include <QKeyEvent>

QString TypedText(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.isEmpty())
        return {};
    const QChar c = text.at(0);
    // Formatting marks are typed with Ctrl+Shift on some layouts.
    if (c.category() == QChar::Other_Format)
        return text;
    const Qt::KeyboardModifiers m = key->modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse ||
        (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()))
        return text;
    return {};
}

QString TypedTextOrEnter(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return QString(QChar(13));
    return TypedText(key);
}
