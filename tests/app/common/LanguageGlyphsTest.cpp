// Every text of the message table draws with real glyphs in Japanese, Korean
// and Chinese: each character of a translation, laid out in the program's
// font as a control draws it (fallback fonts included), comes out as a glyph
// of some installed font, not as the empty box of a missing one.
#include "support/GuiTestApp.h"

#include "common/FileBytes.h"
#include "lang/MessageTable.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace LanguageGlyphsTest {

// Whether text, laid out in font, is drawn with a real glyph for every character.
bool DrawnWhole(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0)
                return false;
            ++glyphs;
        }
    return glyphs > 0;
}

TEST(LanguageGlyphs, EveryCharacterOfEveryTranslationHasAGlyph)
{
    GuiTestApp();
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(std::filesystem::path(WYK_SOURCE_DIR) / "resources/lang/messages.tsv", bytes));
    TMessageTable table;
    ASSERT_TRUE(table.Parse(std::string(bytes.begin(), bytes.end())));
    const QFont font = QApplication::font();
    for (size_t column = 1; column < TMessageTable::Languages.size(); ++column) {
        SCOPED_TRACE(TMessageTable::Languages[column]);
        // Each character beyond ASCII once, with the first key that uses it.
        QSet<char32_t> seen;
        int characters = 0;
        for (const TMessageTable::TRow& row : table.Rows()) {
            for (const char32_t c : QString::fromStdString(row.texts[column]).toUcs4()) {
                if (c < 0x80 || seen.contains(c))
                    continue;
                seen.insert(c);
                ++characters;
                const QString one = QString::fromUcs4(&c, 1);
                EXPECT_TRUE(DrawnWhole(one, font))
                    << row.key << ": U+" << QString::number(c, 16).toUpper().toStdString() << " \""
                    << one.toStdString() << "\" has no glyph";
            }
        }
        EXPECT_GT(characters, 0);
    }
}

}  // namespace LanguageGlyphsTest
