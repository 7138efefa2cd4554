// A mark of the keyboard focus on a control that shows none of its own while
// it holds the focus: a list (empty, or with its current row out of view), a
// read-only memo without a cursor, a chart, a button drawn without a frame, a
// tab drawn by a face of its own. While the control holds a focus that the
// keyboard brought (as Qt's focus rectangles, not after a click alone), or
// any focus for a mark made so, a frame in the highlight colour lies over the
// part of the window the mark covers, the control itself or the face drawn
// for it; the mouse goes through.
#pragma once

#include <QMargins>
#include <QWidget>

class TFocusMark final : public QWidget {
    Q_OBJECT
public:
    enum TShown { KeyboardFocus, AnyFocus };

    // The mark of control's focus over cover, less inset.
    TFocusMark(QWidget* control, QWidget* cover, const QMargins& inset = {}, TShown shown = KeyboardFocus);

    // Marks every list, memo and chart under root at which Tab stops.
    static void MarkViews(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    QWidget* control_;
    QWidget* cover_;
    QMargins inset_;
    TShown shown_;
};
