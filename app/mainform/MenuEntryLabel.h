// The caption label of a side-menu entry. Each caption begins with the blanks
// that indent it from the entry's hover bar; they are drawn as wide as the
// label's own font draws blanks, whatever the first letter's script, so every
// entry's caption starts at the same x in every language. Laid out as one
// text with the caption, the blanks would take the font of the letter after
// them, and the Japanese and Korean fonts' blanks are narrower.
#pragma once

#include "common/ClickLabel.h"

class TMenuEntryLabel : public TClickLabel {
    Q_OBJECT
public:
    using TClickLabel::TClickLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
