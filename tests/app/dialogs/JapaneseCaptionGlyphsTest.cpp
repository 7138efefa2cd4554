// Fixed Japanese captions render as real glyphs: the set-up installs a font
// family with Japanese glyphs, and a dialog's caption is drawn with it (no
// empty boxes in its place).
#include "support/GuiTestApp.h"
#include "dialogs/NvramSizeSetDlg.h"
#include "dialogs/PrmRecordEditDlg.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>

namespace JapaneseCaptionGlyphsTest {

QStringList JapaneseFamilies()
{
    return QFontDatabase::families(QFontDatabase::Japanese);
}

// Lays the Japanese characters of the label's text out in the label's font, as
// the label draws them, and checks every glyph: it comes from a family that
// supports Japanese and is not the "missing glyph" box (glyph 0). Latin letters
// of the caption may come from any font.
void ExpectDrawnInJapaneseFont(QLabel& label)
{
    QString text;
    for (const QChar c : label.text())
        if (c.unicode() > 0x7F)
            text += c;
    ASSERT_FALSE(text.isEmpty()) << label.objectName().toStdString();
    QTextLayout layout(text, label.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QStringList families = JapaneseFamilies();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        EXPECT_TRUE(families.contains(family))
            << label.objectName().toStdString() << ": drawn with " << family.toStdString();
        for (quint32 index : run.glyphIndexes()) {
            EXPECT_NE(index, 0u) << label.objectName().toStdString() << " in " << family.toStdString();
            ++glyphs;
        }
    }
    EXPECT_GE(glyphs, text.size()) << label.objectName().toStdString();

    // And the caption shows: the label's picture holds ink.
    const QImage picture = label.grab().toImage();
    const QRgb background = picture.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += picture.pixel(x, y) != background;
    EXPECT_GT(ink, 0) << label.objectName().toStdString();
}

TEST(JapaneseCaptionGlyphs, AFontFamilyWithJapaneseGlyphsIsInstalled)
{
    GuiTestApp();
    EXPECT_FALSE(JapaneseFamilies().isEmpty())
        << "no font family supports Japanese; the set-up installs fonts-noto-cjk";
}

TEST(JapaneseCaptionGlyphs, FixedJapaneseCaptionsAreDrawnWithAJapaneseFont)
{
    GuiTestApp();
    ASSERT_FALSE(JapaneseFamilies().isEmpty());
    struct TCase {
        const char* label;
        std::unique_ptr<QWidget> dialog;
    };
    TCase cases[] = {
        {"TtlLabel", std::make_unique<TNvramSizeSetDlg>()},
        {"ExistingRadioButtonLabel", std::make_unique<TNvramSizeSetDlg>()},
        {"Label1", std::make_unique<TPrmRecordEditDlg>()},
    };
    for (auto& c : cases) {
        c.dialog->show();
        QApplication::processEvents();
        c.dialog->grab();  // rendered as on the screen
        auto* label = c.dialog->findChild<QLabel*>(c.label);
        ASSERT_NE(label, nullptr) << c.label;
        ExpectDrawnInJapaneseFont(*label);
        c.dialog->hide();
    }
}

}  // namespace JapaneseCaptionGlyphsTest
