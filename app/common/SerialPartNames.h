// The parts of a serial number as a screen reader tells them apart: the
// header, the destination letter and the number, each read with its row's
// caption and then its own name ("New Serial No., destination letter"), in
// the user's language.
#pragma once

class QLabel;
class QWidget;

// Names the three boxes of a serial number by caption and their parts; a
// header that is a combo box keeps caption as its label, and its part is its
// description.
void NameSerialParts(QWidget* header, QWidget* letter, QWidget* number, QLabel* caption);
