// What the tool's dialogs do alike: they stand on their owner's window, take
// its icon and centre on it when shown, set their texts through their own
// setter, paint their title and bottom line in the current model's colour,
// and small modal ones dim the owner while they are open (the model colour bar
// turns grey and the window becomes translucent). A window placed by its
// owner, centred on it or beside it, stays inside the screen, also when it
// grows while it shows.
#pragma once

#include "dialogs/GatedDialog.h"

class QLabel;
class TDialogOwner;
class TPanel;

// Moves a window that reaches outside the available area of its screen just
// inside it, keeping its size where it fits; one larger than the area stands
// at the area's top left, made as small as the area (no smaller than it can
// be) when shrink is set. Its screen is the one under its centre, else the
// one under its owner's, else the primary screen.
void KeepInsideScreen(QWidget& window, const QWidget* owner = nullptr, bool shrink = true);
// Centres a window on its owner (integer halves), inside the screen.
void CentreWindowOn(QWidget& window, const QWidget& owner);

class TWykDialog : public TGatedDialog {
    Q_OBJECT
public:
    TWykDialog(const QString& name, TDialogOwner* owner, bool dimsOwner);

    TDialogOwner* Owner() const { return owner_; }
    // Centres the dialog on the owner's window (integer halves), inside the screen.
    void CentreOnOwner();
    // Runs the form's text setter once; showing the dialog runs it too.
    void ApplyTexts();

protected:
    // The form's text setter (table rows of TextTable.h).
    virtual void SetTexts() {}
    // The title label and bottom line painted in the model colour at each showing.
    void SetModelColoured(QLabel* title, TPanel* bottomLine);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A dialog that grows while it shows (a monitor switching its mode) moves
    // back inside the screen.
    void resizeEvent(QResizeEvent* event) override;

private:
    TDialogOwner* owner_;
    bool dimsOwner_;
    bool dimming_ = false;
    bool textsSet_ = false;
    QLabel* title_ = nullptr;
    TPanel* bottomLine_ = nullptr;
};
