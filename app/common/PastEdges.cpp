/*
 * Compares the place of a window's controls with their parents' rectangles and records in a
 * dynamic property which ones it hid. A control found hidden without that mark stays hidden.
 */
#include "common/PastEdges.h"

#include <QWidget>

namespace PastEdges {

// Marks a control HidePastEdges hid.
const char* const kHiddenPastEdge = "wykHiddenPastEdge";

bool PastItsParentsEdge(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    // One shared pixel counts as within: in a parent 100 wide, a child at x = 99 stays and one at
    // x = 100 is past. A control of empty size is left alone.
    return parent && !w->isWindow() && !w->size().isEmpty() && !parent->rect().intersects(w->geometry());
}

}  // namespace PastEdges

void HidePastEdges(QWidget* window)
{
    using namespace PastEdges;
    // Parents before their children: a hidden parent hides its children.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;
        if (w->property(kHiddenPastEdge).toBool()) {
            if (!PastItsParentsEdge(w)) {
                w->setProperty(kHiddenPastEdge, false);
                w->show();
            }
        } else if (!w->isHidden() && PastItsParentsEdge(w)) {
            w->setProperty(kHiddenPastEdge, true);
            w->hide();
        }
    }
}
