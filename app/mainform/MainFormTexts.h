// The main window's text setter: captions, hints, list headings, dialog titles
// and fonts of the main window's controls in the current language.
#pragma once

class QWidget;

void SetMainFormTexts(QWidget* mainForm);
