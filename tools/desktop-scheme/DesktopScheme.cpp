// A desktop's colour scheme and font as the program meets them: a platform
// theme, loaded by Qt as a desktop's theme plugin is, that answers the
// scheme named by WYK_DESKTOP_SCHEME ("dark": a dark scheme of the usual
// kind; "contrast": white text on black, as high-contrast schemes are; any
// other: Qt's own light default) for every palette Qt asks a theme for, and
// the desktop font in the point size WYK_DESKTOP_FONT gives (9 pt without
// it). Both are read whenever Qt asks, so a test switches the scheme as a
// desktop does: it sets the variable and tells Qt that the theme changed.
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace {

struct TSchemeColours {
    QColor Window, WindowText, Base, AlternateBase, Text, Button, ButtonText, Highlight, HighlightedText, ToolTipBase,
        ToolTipText, Link, LinkVisited, PlaceholderText, Disabled;
};

QPalette SchemePalette(const TSchemeColours& c)
{
    QPalette p(c.Button, c.Window);  // the shades of the bevels from the button colour
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, c.Window);
        p.setColor(g, QPalette::WindowText, c.WindowText);
        p.setColor(g, QPalette::Base, c.Base);
        p.setColor(g, QPalette::AlternateBase, c.AlternateBase);
        p.setColor(g, QPalette::Text, c.Text);
        p.setColor(g, QPalette::Button, c.Button);
        p.setColor(g, QPalette::ButtonText, c.ButtonText);
        p.setColor(g, QPalette::BrightText, c.WindowText);
        p.setColor(g, QPalette::Highlight, c.Highlight);
        p.setColor(g, QPalette::HighlightedText, c.HighlightedText);
        p.setColor(g, QPalette::ToolTipBase, c.ToolTipBase);
        p.setColor(g, QPalette::ToolTipText, c.ToolTipText);
        p.setColor(g, QPalette::Link, c.Link);
        p.setColor(g, QPalette::LinkVisited, c.LinkVisited);
        p.setColor(g, QPalette::PlaceholderText, c.PlaceholderText);
    }
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, c.Disabled);
    return p;
}

// A dark scheme as the desktops ship it: light grey text on a blue-grey
// face, darker fields, a light blue selection.
const TSchemeColours kDark = {
    {0x31, 0x36, 0x3B}, {0xEF, 0xF0, 0xF1}, {0x23, 0x26, 0x29}, {0x31, 0x36, 0x3B}, {0xEF, 0xF0, 0xF1},
    {0x31, 0x36, 0x3B}, {0xEF, 0xF0, 0xF1}, {0x3D, 0xAE, 0xE9}, {0xEF, 0xF0, 0xF1}, {0x31, 0x36, 0x3B},
    {0xEF, 0xF0, 0xF1}, {0x29, 0x80, 0xB9}, {0x7F, 0x8C, 0x8D}, {0x80, 0x85, 0x8A}, {0x6E, 0x71, 0x75}};

// A high-contrast scheme: white on black, a cyan selection, yellow links and
// green disabled text.
const TSchemeColours kContrast = {
    {0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0x1A, 0xEB, 0xFF}, {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0x00}, {0xFF, 0xFF, 0x00}, {0xC0, 0xC0, 0xC0}, {0x3F, 0xF2, 0x3F}};

class TDesktopScheme : public QPlatformTheme {
public:
    const QPalette* palette(Palette type) const override
    {
        (void)type;  // every kind of control gets the scheme, as from a desktop that names none apart
        const QByteArray scheme = qgetenv("WYK_DESKTOP_SCHEME");
        if (scheme == "dark")
            return &dark_;
        if (scheme == "contrast")
            return &contrast_;
        return QPlatformTheme::palette(type);
    }

    const QFont* font(Font type) const override
    {
        bool ok = false;
        const int size = qEnvironmentVariableIntValue("WYK_DESKTOP_FONT", &ok);
        const int points = ok && size > 0 ? size : 9;
        if (type == SystemFont) {
            system_.emplace("Sans Serif", points);
            return &*system_;
        }
        if (type == FixedFont) {
            fixed_.emplace("monospace", points);
            return &*fixed_;
        }
        return nullptr;
    }

    QVariant themeHint(ThemeHint hint) const override
    {
        if (hint == StyleNames)
            return QStringList{"Fusion"};
        return QPlatformTheme::themeHint(hint);
    }

private:
    const QPalette dark_ = SchemePalette(kDark);
    const QPalette contrast_ = SchemePalette(kContrast);
    // Made when Qt asks: a font made with the theme would be the application's
    // font before the theme could give one.
    mutable std::optional<QFont> system_, fixed_;
};

}  // namespace

class TDesktopSchemePlugin : public QPlatformThemePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "DesktopScheme.json")
public:
    QPlatformTheme* create(const QString& key, const QStringList& params) override
    {
        (void)key;
        (void)params;
        return new TDesktopScheme;
    }
};

#include "DesktopScheme.moc"
