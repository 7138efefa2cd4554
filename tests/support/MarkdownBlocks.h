// The blocks of a Markdown text as CommonMark reads them, for the tests that
// hold the README to what a forge page shows: headings, paragraphs, fenced
// and indented code blocks, and the list items they lie in. It reads the kinds
// of block the README uses: ATX and setext headings, thematic breaks, bullet
// and ordered list items (nested too), fenced code (``` or ~~~), indented
// code, paragraphs with their lazy continuation lines; no block quotes, HTML
// blocks or link reference definitions, whose lines read as paragraphs. Tabs
// stand for spaces to the next column of four.
#pragma once

#include <string>
#include <vector>

struct TMarkdownBlock {
    enum class TKind { Paragraph, Heading, FencedCode, IndentedCode };
    TKind Kind = TKind::Paragraph;
    int FirstLine = 0;  // from 1
    int Depth = 0;      // the list items the block lies in
    // A paragraph's or a heading's lines without their indentation (a
    // heading's text without its marks); a code block's lines as it shows
    // them.
    std::vector<std::string> Lines;
};

std::vector<TMarkdownBlock> MarkdownBlocks(const std::string& text);

// The blocks of a file; none when it cannot be read.
std::vector<TMarkdownBlock> MarkdownFileBlocks(const std::string& path);
