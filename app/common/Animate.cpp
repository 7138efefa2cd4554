/*
 * Shows a movie once Open has found a playable one and a progress bar until then, as two pages of
 * one stack. Play and Stop drive whichever is there, and playing_ lets a movie opened during play
 * start at once.
 */
#include "common/Animate.h"

#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QStackedLayout>

TAnimate::TAnimate(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    bar_->setRange(0, 1);
    image_ = new QLabel(this);
    image_->setAlignment(Qt::AlignCenter);
    stack_->addWidget(bar_);
    stack_->addWidget(image_);
}

bool TAnimate::Open(const QString& path)
{
    const QFileInfo file(path);
    QStringList candidates{path};
    // For "clips/copy.avi" the second try is "clips/copy.gif"; the path itself goes first.
    if (file.suffix().compare("gif", Qt::CaseInsensitive) != 0)
        candidates << file.path() + "/" + file.completeBaseName() + ".gif";
    for (const QString& candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        auto* movie = new QMovie(candidate, QByteArray(), this);
        if (!movie->isValid()) {
            delete movie;
            continue;
        }
        // The old movie goes only once its successor is valid, so a failed Open keeps it.
        delete movie_;
        movie_ = movie;
        image_->setMovie(movie_);
        stack_->setCurrentWidget(image_);
        if (playing_)
            movie_->start();
        return true;
    }
    return false;
}

void TAnimate::Play()
{
    playing_ = true;
    if (movie_)
        movie_->start();
    else
        bar_->setRange(0, 0);  // indeterminate: the bar runs on its own
}

void TAnimate::Stop()
{
    playing_ = false;
    if (movie_)
        movie_->stop();
    // Reset with a movie too: Play may have set the bar running before Open found one.
    bar_->setRange(0, 1);
    bar_->setValue(0);
}
