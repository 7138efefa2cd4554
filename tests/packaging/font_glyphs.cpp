// For the package test: which fonts draw the tool's texts in each of its four
// languages, as the tool draws them. For each language, every character of
// its column of the message table and of the texts in the files named after
// the table (the fixed Japanese captions, which every language shows) is laid
// out in the fonts the tool sets in that language (the application's font
// and the language's font slots), Qt's fallback fonts included. It prints,
// for each language, the families whose glyphs it drew with, one a line
// ("ja<TAB>Noto Sans CJK JP"), and each character no font of the machine has
// a glyph for ("missing<TAB>ja<TAB>U+65E5<TAB>KEY"); its exit status is 1
// when it printed one. The fonts it sees are those of fontconfig's
// configuration (FONTCONFIG_FILE).
//
//   wyk_font_glyphs MESSAGES_TSV [TEXT_FILE...]
#include "common/FileBytes.h"
#include "lang/CharSet.h"
#include "lang/MessageTable.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>
#include <QStringList>
#include <QTextLayout>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace FontGlyphs {

// The families whose glyphs draw text in font; false when a character has none.
bool Draw(const QString& text, const QFont& font, std::set<std::string>& families)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool whole = true;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families.insert(run.rawFont().familyName().toStdString());
        for (quint32 index : run.glyphIndexes())
            whole = whole && index != 0;
    }
    return whole;
}

std::string ReadText(const char* path)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        std::fprintf(stderr, "wyk_font_glyphs: cannot read %s\n", path);
        std::exit(2);
    }
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace FontGlyphs

int main(int argc, char** argv)
{
    using FontGlyphs::Draw;
    using FontGlyphs::ReadText;
    if (argc < 2) {
        std::fprintf(stderr, "usage: wyk_font_glyphs MESSAGES_TSV [TEXT_FILE...]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TMessageTable table;
    if (!table.Parse(ReadText(argv[1]))) {
        std::fprintf(stderr, "wyk_font_glyphs: %s is no message table\n", argv[1]);
        return 2;
    }
    std::string shownInEvery;
    for (int i = 2; i < argc; ++i)
        shownInEvery += ReadText(argv[i]);
    // The table's languages and the locale IDs of their font slots.
    const std::map<std::string, int32_t> locales = {{"en", 1033}, {"ja", 1041}, {"ko", 1042}, {"zh", 2052}};
    bool whole = true;
    for (size_t column = 0; column < TMessageTable::Languages.size(); ++column) {
        const std::string language = TMessageTable::Languages[column];
        std::vector<QFont> fonts = {QGuiApplication::font()};
        for (const TLangCharsetRecord* r = lang_charset_record; r->LocaleId != 0; ++r)
            if (r->LocaleId == locales.at(language))
                for (const char* family : r->Fonts)
                    fonts.emplace_back(QString::fromUtf8(family));
        // Each character once, with the first key that shows it.
        std::map<char32_t, std::string> characters;
        for (const TMessageTable::TRow& row : table.Rows())
            for (const char32_t c : QString::fromStdString(row.texts[column]).toUcs4())
                characters.emplace(c, row.key);
        for (const char32_t c : QString::fromStdString(shownInEvery).toUcs4())
            characters.emplace(c, "fixed caption");
        // All of them in one line first, each alone only in a font that missed one.
        QString all;
        for (const auto& [c, key] : characters)
            if (c > 0x20 && !(c >= 0x7F && c <= 0xA0))
                all += QString::fromUcs4(&c, 1);
        std::set<std::string> families;
        for (const QFont& font : fonts) {
            if (Draw(all, font, families))
                continue;
            for (const auto& [c, key] : characters) {
                std::set<std::string> unused;
                if (c > 0x20 && !(c >= 0x7F && c <= 0xA0) && !Draw(QString::fromUcs4(&c, 1), font, unused)) {
                    std::printf("missing\t%s\tU+%04X\t%s\t%s\n", language.c_str(), static_cast<unsigned>(c),
                                key.c_str(), font.family().toStdString().c_str());
                    whole = false;
                }
            }
        }
        for (const std::string& family : families)
            std::printf("%s\t%s\n", language.c_str(), family.c_str());
    }
    return whole ? 0 : 1;
}
