#include "common/ReadOnlyText.h"

#include <algorithm>

QString TReadOnlyText::text(int startOffset, int endOffset) const
{
    const QString line = Line();
    const int size = int(line.size());
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
    return line.mid(startOffset, endOffset - startOffset);
}

int TReadOnlyText::characterCount() const { return int(Line().size()); }

QString TReadOnlyText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
