#include "support/MarkdownBlocks.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using TKind = TMarkdownBlock::TKind;

// The line with each tab as spaces to the next column of four, without a
// carriage return at its end.
std::string Expanded(const std::string& line)
{
    std::string out;
    for (const char c : line)
        if (c == '\t')
            out.append(4 - out.size() % 4, ' ');
        else
            out += c;
    if (!out.empty() && out.back() == '\r')
        out.pop_back();
    return out;
}

size_t Indent(const std::string& text, size_t from = 0)
{
    const size_t end = text.find_first_not_of(' ', from);
    return (end == std::string::npos ? text.size() : end) - from;
}

bool Blank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// A code fence at the start of a text: three or more backticks (no backtick
// after them) or tildes; Length 0 for none.
struct TFence {
    char Mark = 0;
    size_t Length = 0;
};

TFence FenceOf(const std::string& text)
{
    if (text.empty() || (text[0] != '`' && text[0] != '~'))
        return {};
    const size_t length = std::min(text.find_first_not_of(text[0]), text.size());
    if (length < 3 || (text[0] == '`' && text.find('`', length) != std::string::npos))
        return {};
    return {text[0], length};
}

bool ClosesFence(const std::string& text, const TFence& open)
{
    const TFence fence = FenceOf(text);
    return fence.Mark == open.Mark && fence.Length >= open.Length && Blank(text.substr(fence.Length));
}

// An ATX heading's text, without its marks and closing sequence.
bool AtxHeading(const std::string& text, std::string& heading)
{
    static const std::regex atx("(#{1,6})(?:[ ]+(.*?))?" "?(?:[ ]+#+)?[ ]*");
    std::smatch m;
    if (!std::regex_match(text, m, atx))
        return false;
    heading = m[2];
    return true;
}

bool ThematicBreak(const std::string& text)
{
    static const std::regex rule("(?:\\*[ ]*){3,}|(?:-[ ]*){3,}|(?:_[ ]*){3,}");
    return std::regex_match(text, rule);
}

bool SetextUnderline(const std::string& text)
{
    static const std::regex underline("=+[ ]*|-+[ ]*");
    return std::regex_match(text, underline);
}

// A list item's marker at the start of a text ("-", "+", "*", or one to nine
// digits and "." or ")") followed by a blank or the line's end: its width,
// and whether it may interrupt a paragraph (text after it; an ordered item
// only from 1).
bool ListMarker(const std::string& text, size_t& width, bool& interrupts)
{
    static const std::regex marker("([-+*]|([0-9]{1,9})[.)])(?: .*)?");
    std::smatch m;
    if (!std::regex_match(text, m, marker))
        return false;
    width = static_cast<size_t>(m.length(1));
    interrupts = !Blank(text.substr(width)) && (!m[2].matched || m[2] == "1");
    return true;
}

// Whether a line's text (its indentation of under four taken off) starts a
// block that ends a paragraph.
bool InterruptsAParagraph(const std::string& text)
{
    std::string heading;
    size_t width = 0;
    bool interrupts = false;
    return FenceOf(text).Length != 0 || AtxHeading(text, heading) || ThematicBreak(text) ||
           (ListMarker(text, width, interrupts) && interrupts);
}

class TReader {
public:
    void Line(const std::string& raw)
    {
        ++number_;
        const std::string line = Expanded(raw);
        const bool blank = Blank(line);
        size_t matched = 0;
        while (matched < items_.size() && (blank || Indent(line) >= items_[matched]))
            ++matched;
        size_t column = matched ? items_[matched - 1] : 0;
        std::string rest = blank ? std::string() : line.substr(column);
        // A fenced block takes every line while its list items go on.
        if (Open(TKind::FencedCode)) {
            if (matched == items_.size()) {
                const size_t indent = Indent(rest);
                if (indent < 4 && ClosesFence(rest.substr(indent), fence_))
                    Close();
                else
                    blocks_[open_].Lines.push_back(rest.substr(std::min(indent, fenceIndent_)));
                return;
            }
            Close();
        }
        if (matched < items_.size()) {
            const size_t indent = Indent(rest);
            if (!blank && Open(TKind::Paragraph) && (indent >= 4 || !InterruptsAParagraph(rest.substr(indent)))) {
                blocks_[open_].Lines.push_back(rest.substr(indent));
                return;
            }
            Close();
            items_.resize(matched);
        }
        Blocks(rest, column);
    }

    std::vector<TMarkdownBlock> Done()
    {
        Close();
        return std::move(blocks_);
    }

private:
    bool Open(TKind kind) const { return open_ != kNone && blocks_[open_].Kind == kind; }

    void Start(TKind kind)
    {
        Close();
        blocks_.push_back({kind, number_, static_cast<int>(items_.size()), {}});
        open_ = blocks_.size() - 1;
    }

    void Close()
    {
        if (Open(TKind::IndentedCode))
            while (!blocks_[open_].Lines.empty() && Blank(blocks_[open_].Lines.back()))
                blocks_[open_].Lines.pop_back();
        open_ = kNone;
    }

    // The line's text inside its list items, from column on: the blocks it
    // starts or goes on with, list items first.
    void Blocks(std::string rest, size_t column)
    {
        for (;;) {
            if (Blank(rest)) {
                if (Open(TKind::IndentedCode))
                    blocks_[open_].Lines.push_back("");
                else
                    Close();
                return;
            }
            const size_t indent = Indent(rest);
            if (indent >= 4) {
                if (Open(TKind::Paragraph)) {
                    blocks_[open_].Lines.push_back(rest.substr(indent));
                    return;
                }
                if (!Open(TKind::IndentedCode))
                    Start(TKind::IndentedCode);
                blocks_[open_].Lines.push_back(rest.substr(4));
                return;
            }
            if (Open(TKind::IndentedCode))
                Close();
            const std::string text = rest.substr(indent);
            std::string heading;
            size_t width = 0;
            bool interrupts = false;
            if (const TFence fence = FenceOf(text); fence.Length != 0) {
                Start(TKind::FencedCode);
                fence_ = fence;
                fenceIndent_ = indent;
            } else if (AtxHeading(text, heading)) {
                Start(TKind::Heading);
                blocks_[open_].Lines.push_back(heading);
                Close();
            } else if (Open(TKind::Paragraph) && SetextUnderline(text)) {
                blocks_[open_].Kind = TKind::Heading;
                Close();
            } else if (ThematicBreak(text)) {
                Close();
            } else if (ListMarker(text, width, interrupts) && (!Open(TKind::Paragraph) || interrupts)) {
                Close();
                const std::string after = text.substr(width);
                const size_t spaces = Indent(after);
                const size_t gap = Blank(after) || spaces >= 5 ? 1 : spaces;
                column += indent + width + gap;
                items_.push_back(column);
                rest = Blank(after) ? std::string() : after.substr(gap);
                continue;
            } else if (Open(TKind::Paragraph)) {
                blocks_[open_].Lines.push_back(text);
            } else {
                Start(TKind::Paragraph);
                blocks_[open_].Lines.push_back(text);
            }
            return;
        }
    }

    static constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<TMarkdownBlock> blocks_;
    std::vector<size_t> items_;  // the content column of each open list item
    size_t open_ = kNone;        // the block that the next line may go on
    TFence fence_;
    size_t fenceIndent_ = 0;
    int number_ = 0;
};

}  // namespace

std::vector<TMarkdownBlock> MarkdownBlocks(const std::string& text)
{
    TReader reader;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        reader.Line(line);
    return reader.Done();
}

std::vector<TMarkdownBlock> MarkdownFileBlocks(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return MarkdownBlocks(text.str());
}
