// The main window's text setter: captions, hints, list headings, dialog titles
// and fonts of the main window's controls in the current language.
#pragma once

class QWidget;

void SetMainFormTexts(QWidget* mainForm);
// The fonts of the setter alone (the texts keep theirs). The window sets them
// once before the parameter pages are made, so that those pages take the tab
// font as they are built instead of measuring themselves again.
void SetMainFormFonts(QWidget* mainForm);
