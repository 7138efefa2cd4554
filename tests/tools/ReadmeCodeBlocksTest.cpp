// The README as a forge page shows it, read as CommonMark reads it
// (support/MarkdownBlocks.h): every command it gives, a line that starts a
// program of the build or of the package (by its path), sudo or the set-up
// script, is a line of a fenced code block of commands, so that it renders as
// code in a block of its own, and no block is an indented one, which a list
// item before it takes in as prose.
// The reader's cases hold it to CommonMark's rules that the README meets.
#include "support/MarkdownBlocks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace ReadmeCodeBlocksTest {

using TKind = TMarkdownBlock::TKind;

// A block as the cases write it: its kind's letter (P, H, F, I), its depth of
// list items and its lines joined by "/": "F1:make/make test".
std::string Shown(const TMarkdownBlock& block)
{
    const char* kinds = "PHFI";
    std::string shown = std::string(1, kinds[static_cast<int>(block.Kind)]) + std::to_string(block.Depth) + ":";
    for (size_t i = 0; i < block.Lines.size(); ++i)
        shown += (i ? "/" : "") + block.Lines[i];
    return shown;
}

struct TCase {
    const char* Name;
    const char* Markdown;
    std::vector<std::string> Blocks;
};

void PrintTo(const TCase& c, std::ostream* out)
{
    *out << c.Name;
}

class MarkdownBlocksReading : public testing::TestWithParam<TCase> {};

TEST_P(MarkdownBlocksReading, ReadsTheBlocksAsCommonMarkDoes)
{
    std::vector<std::string> shown;
    for (const TMarkdownBlock& block : MarkdownBlocks(GetParam().Markdown))
        shown.push_back(Shown(block));
    EXPECT_EQ(shown, GetParam().Blocks);
}

const TCase kCases[] = {
    {"IndentedCodeAfterAParagraph", "Build it:\n\n    make\n    make test\n\nThen run it.\n",
     {"P0:Build it:", "I0:make/make test", "P0:Then run it."}},
    {"AnIndentedBlockAfterAListItemIsItsProse", "- the first\n- the last\n\n    make\n    make test\n",
     {"P1:the first", "P1:the last", "P1:make/make test"}},
    {"AFenceAfterAListEndsIt", "- the last\n\n```sh\nmake\n\n  make test\n```\nThen.\n",
     {"P1:the last", "F0:make//  make test", "P0:Then."}},
    {"AFenceInAListItem", "1. the first\n\n   ~~~\n   make\n   ~~~\n2. the last\n",
     {"P1:the first", "F1:make", "P1:the last"}},
    {"LazyAndIndentedLinesGoOnAParagraph", "- an item\nlazy\n        indented\n\nA paragraph\n    indented\n",
     {"P1:an item/lazy/indented", "P0:A paragraph/indented"}},
    {"HeadingsBreaksAndNestedItems", "# Head #\n\nText\n---\n***\n- a\n  - b\n\n     code\n## Next\n",
     {"H0:Head", "H0:Text", "P1:a", "P2:b", "P2:code", "H0:Next"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarkdownBlocksReading, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

// Whether a line gives a command: its first word starts a program of the
// build, of the package (by its installed path) or the set-up script, or is
// sudo.
bool IsCommand(const std::string& line)
{
    std::istringstream words(line);
    std::string first;
    words >> first;
    return first.rfind("build/bin/", 0) == 0 || first.rfind("/usr/bin/wykdesk", 0) == 0 || first == "./build.sh" ||
           first == "sudo";
}

TEST(Readme, EveryCommandIsALineOfAFencedBlockOfCommands)
{
    const std::vector<TMarkdownBlock> blocks =
        MarkdownFileBlocks((std::filesystem::path(WYK_SOURCE_DIR) / "README.md").string());
    ASSERT_FALSE(blocks.empty());
    int commands = 0;
    for (const TMarkdownBlock& block : blocks) {
        SCOPED_TRACE("README.md:" + std::to_string(block.FirstLine));
        EXPECT_FALSE(block.Kind == TKind::IndentedCode) << "an indented block: " << Shown(block);
        int given = 0;
        for (const std::string& line : block.Lines)
            given += IsCommand(line) ? 1 : 0;
        if (given == 0)
            continue;
        EXPECT_TRUE(block.Kind == TKind::FencedCode) << "commands not in a fenced block: " << Shown(block);
        for (const std::string& line : block.Lines)
            EXPECT_TRUE(IsCommand(line)) << "not a command in a block of commands: " << line;
        commands += given;
    }
    EXPECT_GE(commands, 5);
}

}  // namespace ReadmeCodeBlocksTest
