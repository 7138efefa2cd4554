#include "dialogs/RankKeyFilter.h"

#include "common/FieldValidator.h"
#include "headrank/RankEntryText.h"

#include <QKeyEvent>
#include <QLineEdit>

void TRankKeyFilter::Attach(QLineEdit* edit)
{
    edit->installEventFilter(this);
    new TFieldValidator(edit, RankTextAllowed);
}

bool TRankKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!qobject_cast<QLineEdit*>(watched) || event->type() != QEvent::KeyPress)
        return false;
    return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cut);
}
