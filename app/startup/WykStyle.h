// The program's style: the platform's own (or the one the user asked Qt for),
// except that the pictures of the tool bar's and menu bar's overflow buttons
// are read when the button first draws them. Reading a picture file makes Qt
// load every image-format library there is; the window never needs them at
// start, and the menu bar asks for its overflow picture when it is made.
#pragma once

#include <QProxyStyle>

class TWykStyle : public QProxyStyle {
public:
    // Wraps a style of the same kind as the application's present one.
    TWykStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Makes it the application's style (after the application object).
    static void Install();
};
