// The busy animation of the progress dialogs: an animated image when the
// dialog's animation file can be played, otherwise an indeterminate progress
// bar. The animation files of the original tool are video clips, which are
// not played here; an image of the same name ending in ".gif" (or any format
// the image reader animates) beside it is.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;
class QStackedLayout;

class TAnimate final : public QWidget {
    Q_OBJECT
public:
    TAnimate(const QString& name, QWidget* parent = nullptr);

    // Takes the animation of the file (or of its ".gif" sibling) when one can
    // be played; true then. A missing file leaves the bar, and nothing is reported.
    bool Open(const QString& path);
    bool HasAnimation() const { return movie_ != nullptr; }
    void Play();
    void Stop();
    bool Playing() const { return playing_; }

private:
    QStackedLayout* stack_;
    QProgressBar* bar_;
    QLabel* image_;
    QMovie* movie_ = nullptr;
    bool playing_ = false;
};
