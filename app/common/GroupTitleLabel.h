// The title label of a group box: a label named as the box plus "Label" that
// the form's text setter gives the box's caption, as it gives the box its
// title. The box's own title draws the caption; the label keeps its name and
// text for what reads them but is not shown, so the caption shows once.
#pragma once

class QGroupBox;
class QLabel;

// A hidden label in box named as the box plus "Label"; name the box first.
QLabel* GroupTitleLabel(QGroupBox* box);
