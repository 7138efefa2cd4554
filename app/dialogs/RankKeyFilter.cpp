#include "dialogs/RankKeyFilter.h"

#include "common/TypedText.h"
#include "headrank/RankEntryText.h"

#include <QKeyEvent>
#include <QLineEdit>

bool TRankKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cut))
        return true;
    const QString text = TypedText(key);
    if (text.size() != 1 || text[0].unicode() >= 128)
        return false;
    const char typed = static_cast<char>(text[0].unicode());
    const char shown = FilterRankKey(typed);
    if (shown == 0)
        return true;
    if (shown != typed) {
        edit->insert(QString(QChar(shown)));
        return true;
    }
    return false;
}
