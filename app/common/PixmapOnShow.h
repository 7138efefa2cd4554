// Draws a label's picture the first time the label is shown, for pictures a
// form holds ready but shows only now and then (hover states, badges, the
// logos of other makes): until then the label has no picture, and drawing it
// costs the start nothing.
#pragma once

#include <QObject>
#include <QPixmap>

#include <functional>

class QLabel;

class TPixmapOnShow : public QObject {
public:
    static void Install(QLabel* label, std::function<QPixmap()> draw);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPixmapOnShow(QLabel* label, std::function<QPixmap()> draw);

    std::function<QPixmap()> draw_;
};
