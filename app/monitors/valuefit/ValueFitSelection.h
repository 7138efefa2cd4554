// The selection of a value box the fit draws, shown over the shown text:
// the box's selection of its value, the "…" standing for the characters it
// hides.
#pragma once

#include <QString>

#include <utility>

class QLineEdit;

class TValueFitSelection {
public:
    // The part of the shown text that the box's selection covers: the
    // selected characters the shown text holds, and the "…" where the
    // selection takes in any of those it stands for (nothing: no selection).
    static std::pair<int, int> Shown(const QLineEdit* box, const QString& shown);
};
