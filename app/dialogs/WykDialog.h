// What the tool's dialogs do alike: they stand on their owner's window, take
// its icon and centre on it when shown, set their texts through their own
// setter, paint their title and bottom line in the current model's colour,
// and small modal ones dim the owner while they are open (the model colour bar
// turns grey and the window becomes translucent).
#pragma once

#include <QDialog>

class QLabel;
class TDialogOwner;
class TPanel;

class TWykDialog : public QDialog {
    Q_OBJECT
public:
    TWykDialog(const QString& name, TDialogOwner* owner, bool dimsOwner);

    TDialogOwner* Owner() const { return owner_; }
    // Centres the dialog on the owner's window (integer halves).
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

private:
    TDialogOwner* owner_;
    bool dimsOwner_;
    bool dimming_ = false;
    bool textsSet_ = false;
    QLabel* title_ = nullptr;
    TPanel* bottomLine_ = nullptr;
};
