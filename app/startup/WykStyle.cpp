#include "startup/WykStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>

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

}  // namespace WykStyle

TWykStyle::TWykStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QIcon TWykStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (!option && (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton))
        return QIcon(new WykStyle::TIconOnUse(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

void TWykStyle::Install()
{
    QApplication::setStyle(new TWykStyle);
}
