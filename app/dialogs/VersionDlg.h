// The version ("about") dialog: the program's icon, name, version and release
// date. Its version line is VersionCaption(), which other parts take the
// tool's version from.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TVersionDlg : public QDialog {
    Q_OBJECT
public:
    explicit TVersionDlg(QWidget* parent = nullptr);

    // Gives the controls their texts and fonts in the current language.
    void SetVersionDlgTexts();

    QLabel* ToolNameLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* ReleaseDateLabel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
};

// "Version " and the program's file version, as the version label shows it.
QString VersionCaption();
