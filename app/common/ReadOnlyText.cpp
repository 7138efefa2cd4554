/*
 * Answers a screen reader's questions about a line of text, working from what Line() returns at
 * the time of the call. TReadOnlyText cuts out ranges; TOneLineText finds the piece before, at or
 * after an offset, using WordAt for words. CharactersApart and WordsApart decide whether
 * characters and words count as pieces; for other boundaries the whole line is the piece, with
 * nothing before or after it. Ranges run from a start up to, but not including, an end.
 */
#include "common/ReadOnlyText.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <tuple>

QString TReadOnlyText::text(int startOffset, int endOffset) const
{
    const QString line = Line();
    const int size = int(line.size());
    startOffset = std::clamp(startOffset, 0, size);
    // A negative end means the end of the line, and an end before the start gives an empty text:
    // in "abc", (1, -1) gives "bc" and (2, 1) gives "".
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

std::pair<int, int> TOneLineText::WordAt(int offset) const
{
    const QString line = Line();
    const int size = int(line.size());
    if (size == 0)
        return {0, 0};
    // An offset after the last character belongs to the last word.
    const int at = std::clamp(offset, 0, size - 1);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
    words.setPosition(at);
    // In "ab cd", offset 4 goes back to 3 and gives (3, 5), while offset 2 is a boundary already
    // and gives the space, (2, 3).
    const int start = words.isAtBoundary() ? at : std::max(0, int(words.toPreviousBoundary()));
    words.setPosition(start);
    const int end = int(words.toNextBoundary());
    return {start, end < 0 ? size : end};
}

QString TOneLineText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                       int* endOffset) const
{
    // Before a character, the one before it; before the line, nothing.
    offset = std::clamp(offset, 0, characterCount());
    if (CharactersApart() && boundaryType == QAccessible::CharBoundary && offset > 0) {
        *startOffset = offset - 1;
        *endOffset = offset;
        return text(offset - 1, offset);
    }
    if (WordsApart() && boundaryType == QAccessible::WordBoundary && offset > 0) {
        const int start = WordAt(offset).first;
        if (start > 0) {
            // The piece before may be a space: in "ab cd", offset 4 has its word start at 3, so
            // WordAt(2) gives (2, 3).
            std::tie(*startOffset, *endOffset) = WordAt(start - 1);
            return text(*startOffset, *endOffset);
        }
    }
    *startOffset = *endOffset = 0;
    return {};
}

QString TOneLineText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const
{
    // After a character, the next one; after the line, nothing.
    const int size = characterCount();
    offset = std::clamp(offset, 0, size);
    // The last character has none after it: in "abc", offset 1 gives "c" and offset 2 falls
    // through to the empty range (3, 3).
    if (CharactersApart() && boundaryType == QAccessible::CharBoundary && offset + 1 < size) {
        *startOffset = offset + 1;
        *endOffset = offset + 2;
        return text(offset + 1, offset + 2);
    }
    if (WordsApart() && boundaryType == QAccessible::WordBoundary && offset < size) {
        const int end = WordAt(offset).second;
        if (end < size) {
            // The end of one word is the start of the next piece, so WordAt(end) begins exactly
            // there.
            std::tie(*startOffset, *endOffset) = WordAt(end);
            return text(*startOffset, *endOffset);
        }
    }
    *startOffset = *endOffset = size;
    return {};
}

QString TOneLineText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                   int* endOffset) const
{
    const int size = characterCount();
    if (CharactersApart() && boundaryType == QAccessible::CharBoundary) {
        // The caret after the line stands on no character.
        *startOffset = std::clamp(offset, 0, size);
        *endOffset = std::min(*startOffset + 1, size);
        return text(*startOffset, *endOffset);
    }
    if (WordsApart() && boundaryType == QAccessible::WordBoundary) {
        // With the caret after the line this still gives the last word, unlike the character case
        // above, which gives an empty range.
        std::tie(*startOffset, *endOffset) = WordAt(offset);
        return text(*startOffset, *endOffset);
    }
    // The line is one word, one sentence, the whole text.
    *startOffset = 0;
    *endOffset = size;
    return Line();
}
