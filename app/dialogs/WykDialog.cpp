#include "dialogs/WykDialog.h"

#include "common/CaptionRoom.h"
#include "common/ControlIndex.h"
#include "common/Panel.h"
#include "common/PastEdges.h"
#include "dialogs/DialogOwner.h"

#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

TWykDialog::TWykDialog(const QString& name, TDialogOwner* owner, bool dimsOwner)
    : TGatedDialog(owner ? owner->DialogParent() : nullptr), owner_(owner), dimsOwner_(dimsOwner)
{
    setObjectName(name);
    setModal(true);
    if (parentWidget())
        setWindowIcon(parentWidget()->windowIcon());
}

void KeepInsideScreen(QWidget& window, const QWidget* owner, bool shrink)
{
    QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen && owner)
        screen = QGuiApplication::screenAt(owner->frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame the window manager adds (none before the first showing).
    const QSize margins = window.frameGeometry().size() - window.size();
    if (shrink &&
        (window.width() + margins.width() > area.width() || window.height() + margins.height() > area.height()))
        window.resize(std::min(window.width(), area.width() - margins.width()),
                      std::min(window.height(), area.height() - margins.height()));
    const QRect frame(window.frameGeometry().topLeft(), window.size() + margins);
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        window.move(left, top);
}

void CentreWindowOn(QWidget& window, const QWidget& owner)
{
    const QRect m = owner.geometry();
    window.move(m.left() + m.width() / 2 - window.width() / 2, m.top() + m.height() / 2 - window.height() / 2);
    KeepInsideScreen(window, &owner);
}

void TWykDialog::CentreOnOwner()
{
    if (QWidget* window = parentWidget())
        CentreWindowOn(*this, *window);
}

void TWykDialog::ApplyTexts()
{
    if (textsSet_)
        return;
    textsSet_ = true;
    const TControlIndex controls(this);
    SetTexts();
}

void TWykDialog::SetModelColoured(QLabel* title, TPanel* bottomLine)
{
    title_ = title;
    bottomLine_ = bottomLine;
}

void TWykDialog::showEvent(QShowEvent* event)
{
    ApplyTexts();
    CentreOnOwner();
    if (owner_ && (title_ || bottomLine_)) {
        const QColor colour = owner_->ModelColour();
        if (title_)
            SetFontColour(title_, colour);
        if (bottomLine_)
            bottomLine_->SetColour(colour);
    }
    if (dimsOwner_ && owner_ && !dimming_) {
        dimming_ = true;
        owner_->DimForDialog(true);
    }
    TGatedDialog::showEvent(event);
    // Once this showing's layout stands, a caption its room does not hold in
    // the desktop's font makes room (the dialog centred again if it grew),
    // and what lies past an edge is hidden.
    HidePastEdges(this);
    QTimer::singleShot(0, this, [this] {
        if (MakeRoomForCaptions(this))
            CentreOnOwner();
        HidePastEdges(this);
    });
}

void TWykDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only the dialog's own resizing: the user's, through the window frame, is left alone.
    if (isVisible() && !event->spontaneous())
        KeepInsideScreen(*this, parentWidget(), false);
}

void TWykDialog::hideEvent(QHideEvent* event)
{
    if (dimming_ && owner_) {
        dimming_ = false;
        owner_->DimForDialog(false);
    }
    QDialog::hideEvent(event);
}
