#include "common/MemoText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

int MemoTextHeight(const QPlainTextEdit* memo)
{
    // Each line laid out on one row as the memo lays out its rows: in its
    // font and text options, the row's leading included.
    const QTextDocument* doc = memo->document();
    qreal height = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), doc->defaultFont());
        layout.setTextOption(doc->defaultTextOption());
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLeadingIncluded(true);
            row.setLineWidth(1e6);
            height += row.height();
        }
        layout.endLayout();
    }
    const int margins = 2 * static_cast<int>(std::ceil(doc->documentMargin())) + 2 * memo->frameWidth();
    // The memo asks for a scroll bar unless a pixel is left below the margin
    // under its last row.
    return static_cast<int>(std::ceil(height)) + margins + 1;
}
