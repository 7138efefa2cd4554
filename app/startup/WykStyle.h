// The program's style: the platform's own (or the one the user asked Qt for),
// except that the pictures of the tool bar's and menu bar's overflow buttons
// are read when the button first draws them. Reading a picture file makes Qt
// load every image-format library there is; the window never needs them at
// start, and the menu bar asks for its overflow picture when it is made.
//
// With the style goes the program's palette: the tool has a look of its own
// under any desktop colour scheme (the form colour, the texts, the fields,
// the selection, the tooltips, disabled text), so that a control that sets
// its face and not its caption, or its caption and not its face, takes the
// other from the same look and never from the desktop's scheme. The
// desktop's font is kept.
#pragma once

#include <QPalette>
#include <QProxyStyle>

class TWykStyle : public QProxyStyle {
public:
    // Wraps a style of the same kind as the application's present one.
    TWykStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The program's palette.
    static QPalette Palette();

    // Makes it the application's style, and its palette the application's and
    // the tooltips' (after the application object, before any window); the
    // tooltips keep it when the desktop's scheme changes while the program runs.
    static void Install();
};
