// A control that stands wholly past its parent's edge (a unit column the
// model does not have, a designer's control beyond a dialog's visible width)
// shows nothing, and a screen reader would still read it: such a control is
// hidden, and shown again once a layout brings it back within its parent.
#pragma once

class QWidget;

// Hides the controls of window that stand wholly past their parents' edges,
// and shows again those it hid that stand within them now.
void HidePastEdges(QWidget* window);
