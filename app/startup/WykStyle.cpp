#include "startup/WykStyle.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QToolTip>

#include <algorithm>
#include <iterator>

namespace WykStyle {

// An icon that asks the base style for the real one the first time it is
// drawn or measured.
class TIconOnUse : public QIconEngine {
public:
    TIconOnUse(QStyle* base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new TIconOnUse(*this); }

private:
    QIcon Real()
    {
        if (!made_ && base_) {
            real_ = base_->standardIcon(which_);
            made_ = true;
        }
        return real_;
    }

    QPointer<QStyle> base_;
    QStyle::StandardPixmap which_;
    QIcon real_;
    bool made_ = false;
};

// Each role's colour in the active and inactive window, and when disabled.
struct TRoleColours {
    QPalette::ColorRole Role;
    QRgb Normal;
    QRgb Disabled;
};

// The forms and dialogs in the form colour; the rest the light look the tool
// has always been drawn in: black text on white fields, buttons a shade
// darker than the form, a blue selection with white text, yellowish
// tooltips, grey disabled text.
constexpr TRoleColours kRoles[] = {
    {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFF0F0F0, 0xFFF0F0F0},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::NoRole, 0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
static_assert(std::size(kRoles) == QPalette::NColorRoles, "every role has its colour");

// Qt gives the tooltips the desktop's colours again when the desktop's scheme
// changes; the program's go back on before any window hears of the change.
class TToolTipColours : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ThemeChange && QToolTip::palette() != TWykStyle::Palette())
            QToolTip::setPalette(TWykStyle::Palette());
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace WykStyle

TWykStyle::TWykStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QIcon TWykStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (!option && (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton))
        return QIcon(new WykStyle::TIconOnUse(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

QPalette TWykStyle::Palette()
{
    QPalette palette;
    for (const WykStyle::TRoleColours& c : WykStyle::kRoles) {
        const QColor normal = QColor::fromRgba(c.Normal);
        palette.setColor(QPalette::Active, c.Role, normal);
        palette.setColor(QPalette::Inactive, c.Role, normal);
        palette.setColor(QPalette::Disabled, c.Role, QColor::fromRgba(c.Disabled));
    }
    return palette;
}

void TWykStyle::Install()
{
    QApplication::setStyle(new TWykStyle);
    QApplication::setPalette(Palette());
    QToolTip::setPalette(Palette());
    // Once an application (the filter is no QObject of a class of its own to
    // Qt's casts: any child would pass for it).
    const QObjectList children = qApp->children();
    if (std::none_of(children.begin(), children.end(),
                     [](QObject* c) { return dynamic_cast<WykStyle::TToolTipColours*>(c); }))
        qApp->installEventFilter(new WykStyle::TToolTipColours(qApp));
}
