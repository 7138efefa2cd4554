// What the tool's dialogs do alike: they take the main window's icon, centre
// on it when shown, and small modal ones dim it while they are open (the model
// colour bar turns grey and the window becomes translucent).
#pragma once

#include <QDialog>

class TMainForm;

class TWykDialog : public QDialog {
    Q_OBJECT
public:
    TWykDialog(const QString& name, TMainForm* mainForm, bool dimsOwner);

    TMainForm* MainForm() const { return mainForm_; }
    // Centres the dialog on the main window (integer halves).
    void CentreOnMainForm();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TMainForm* mainForm_;
    bool dimsOwner_;
    bool dimming_ = false;
};
