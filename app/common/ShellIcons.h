// The small pictures of the main window, drawn in code: the header icons,
// the menu fold button, the cancel control, the tab corners and the logo.
#pragma once

#include <QColor>
#include <QPixmap>

enum class TShellIcon { Option, Information, FormSize, Menu, Cancel, Badge, Logo };

QPixmap ShellIcon(TShellIcon kind, const QColor& colour, int size);
// A 12-pixel tab corner: the face colour curving into the row's background.
QPixmap TabCorner(bool left, const QColor& face, const QColor& background, int height);
