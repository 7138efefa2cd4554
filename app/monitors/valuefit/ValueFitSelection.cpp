#include "monitors/valuefit/ValueFitSelection.h"

#include <QLineEdit>

#include <algorithm>

std::pair<int, int> TValueFitSelection::Shown(const QLineEdit* box, const QString& shown)
{
    if (!box->hasSelectedText())
        return {0, 0};
    const int start = box->selectionStart();
    const int end = box->selectionEnd();
    if (shown.size() == box->displayText().size())
        return {start, end};
    const int kept = int(shown.size()) - 1;  // the characters before the "…"
    return {std::min(start, kept), end > kept ? int(shown.size()) : end};
}
