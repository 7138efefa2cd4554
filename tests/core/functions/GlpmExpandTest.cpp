// The maintenance bundle expansion: checks before anything is written, names
// from the header kept inside the chosen folder, boxes by message ID.
#include "common/Scrambler.h"
#include "functions/FunctionMessages.h"
#include "functions/GlpmExpand.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>


namespace GlpmExpandTest {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

TGlpmBundle Bundle(const Bytes& serialField)
{
    TGlpmBundle b;
    b.Year = 2024;
    b.Month = 5;
    b.Day = 7;
    b.Hour = 9;
    b.Minute = 3;
    b.SerialField = serialField;
    b.Pieces = {Bytes{'l', 'o', 'g'}, Bytes{}, Bytes{1, 2, 3, 4}};
    return b;
}

// A stored bundle changed in its clear form, with the sum made to match again.
template <class Edit>
Bytes Reseal(Bytes stored, Edit edit)
{
    const Bytes key(stored.begin(), stored.begin() + 4);
    Bytes body(stored.begin() + 4, stored.end());
    UnscrambleFileData(key, body);
    std::copy(body.begin(), body.end(), stored.begin() + 4);
    edit(stored);
    stored[15] = GlpmCheckSum(stored);
    body.assign(stored.begin() + 4, stored.end());
    ScrambleFileData(key, body);
    std::copy(body.begin(), body.end(), stored.begin() + 4);
    return stored;
}

Bytes Serial(const std::string& text)
{
    Bytes b(text.begin(), text.end());
    b.resize(10, 0);
    return b;
}

class GlpmExpandTest : public ::testing::Test {
protected:
    // Runs the function on a bundle file with the given bytes; out is the
    // chosen folder.
    int Run(const Bytes& stored)
    {
        WriteBytes(bundleFile, stored);
        prompt.QueuePath(bundleFile.string());
        prompt.QueuePath(out.string());
        return ExpandGlpm("");
    }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(out))
            names.push_back(fs::relative(e.path(), out).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TMessageIds texts;
    TScriptedPrompt prompt;
    TTempDir dir;
    fs::path bundleFile = dir / "renamed-after-saving.glpm";
    fs::path out = [this] {
        fs::create_directory(dir / "out");
        return dir / "out";
    }();
};

TEST_F(GlpmExpandTest, WritesThePiecesUnderNamesFromTheHeader)
{
    ASSERT_EQ(Run(EncodeGlpmBundle(Bundle(Serial("S123")), {1, 2, 3, 4})), 0);
    const fs::path folder = out / "S123_2024-05-07_09-03";
    EXPECT_EQ(ReadBytes(folder / "S123_2024-05-07_09-03.txt"), (Bytes{'l', 'o', 'g'}));
    EXPECT_EQ(ReadBytes(folder / "S123_2024-05-07_09-03.flog"), Bytes{});
    EXPECT_EQ(ReadBytes(folder / "S123_2024-05-07_09-03.gprf"), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_GT_GLPM_EXPAND_FIN)});
    EXPECT_EQ(prompt.Boxes()[0].caption, TMessageIds::Text(MAIN_BUTTON_GT_GLPM_EXP_CAP));
    EXPECT_EQ(prompt.Dialogs()[1].caption, TMessageIds::Text(MSGBOX_GT_GLPMEXP_SAVEDIR_SEL));
}

TEST_F(GlpmExpandTest, ExistingOutputIsReplacedAndOtherFilesLeftAlone)
{
    const fs::path folder = out / "ABCDEFGHIJ_2024-05-07_09-03";
    fs::create_directory(folder);
    WriteBytes(folder / "ABCDEFGHIJ_2024-05-07_09-03.txt", Bytes(100, 'x'));
    WriteBytes(folder / "keep.me", Bytes{7});
    ASSERT_EQ(Run(EncodeGlpmBundle(Bundle(Serial("ABCDEFGHIJ")), {9, 9, 9, 9})), 0);
    EXPECT_EQ(ReadBytes(folder / "ABCDEFGHIJ_2024-05-07_09-03.txt"), (Bytes{'l', 'o', 'g'}));
    EXPECT_EQ(ReadBytes(folder / "keep.me"), Bytes{7});
}

TEST_F(GlpmExpandTest, DamagedBundlesWriteNothing)
{
    const Bytes good = EncodeGlpmBundle(Bundle(Serial("S123")), {1, 2, 3, 4});
    Bytes truncated = good;
    truncated.pop_back();
    struct Case {
        const char* what;
        Bytes stored;
        int message;
    } cases[] = {
        {"43 bytes", Bytes(43, 0), MSGBOX_GT_GLPM_SIZEERR},
        {"tag", Reseal(good, [](Bytes& c) { c[7] = '2'; }), MSGBOX_GT_GLPM_REVCDERR},
        {"sum", truncated, MSGBOX_GT_GLPM_SUMERR},
        // The second piece claims 200 bytes; the sum matches.
        {"length", Reseal(good, [](Bytes& c) { c[32 + 4 + 3 + 3] = 200; }), MSGBOX_GT_GLPM_SIZEERR},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        EXPECT_EQ(Run(c.stored), 1) << c.what;
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{TMessageIds::Text(c.message)}) << c.what;
        EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, unsigned(MB_ICONWARNING)) << c.what;
        // Checked before anything is created: no folder, no file.
        EXPECT_TRUE(Entries().empty()) << c.what;
    }
}

TEST_F(GlpmExpandTest, SerialFromTheFileNeverChoosesTheFolder)
{
    ASSERT_EQ(Run(EncodeGlpmBundle(Bundle(Serial("../../x")), {1, 2, 3, 4})), 0);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"x_2024-05-07_09-03", "x_2024-05-07_09-03/x_2024-05-07_09-03.flog",
                                                   "x_2024-05-07_09-03/x_2024-05-07_09-03.gprf",
                                                   "x_2024-05-07_09-03/x_2024-05-07_09-03.txt"}));
}

TEST_F(GlpmExpandTest, SerialWithAByteAfterItsEndShowsTheConversionBoxOnly)
{
    Bytes serial = Serial("S1");
    serial[5] = 'Z';
    EXPECT_EQ(Run(EncodeGlpmBundle(Bundle(serial), {1, 2, 3, 4})), 1);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1623)});
    EXPECT_TRUE(Entries().empty());
}

TEST_F(GlpmExpandTest, CancelOrAMissingFile)
{
    // Cancel in the open dialog: no box at all.
    prompt.QueuePath("");
    EXPECT_EQ(ExpandGlpm(""), 1);
    EXPECT_TRUE(prompt.Texts().empty());

    // A missing file warns and asks again; then cancel in the folder dialog.
    WriteBytes(bundleFile, EncodeGlpmBundle(Bundle(Serial("S123")), {1, 2, 3, 4}));
    prompt.QueuePath((dir / "nothere.glpm").string());
    prompt.QueuePath(bundleFile.string());
    prompt.QueuePath("");
    EXPECT_EQ(ExpandGlpm(dir.Path().string()), 1);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{TMessageIds::Text(1690)});
    ASSERT_EQ(prompt.Dialogs().size(), 4u);
    EXPECT_EQ(prompt.Dialogs()[1].initialDir, dir.Path().string());
    EXPECT_TRUE(Entries().empty());
}

}  // namespace GlpmExpandTest
