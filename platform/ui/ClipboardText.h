// The desktop clipboard as plain text. Replaces the clipboard's whole content.
#pragma once

#include <QString>

void SetClipboardText(const QString& text);
QString ClipboardText();
