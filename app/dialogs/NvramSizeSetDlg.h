// The NVRAM size dialog: the size in bytes of the image of a new, empty
// parameter set, chosen from two presets or typed freely. Frameless; it dims
// the main window while it is shown. Its texts are fixed.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class TNvramSizeSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNvramSizeSetDlg(QWidget* parent = nullptr);

    // Where OK writes the chosen size (the edit page's NvramSize).
    uint32_t* SizeTarget = nullptr;
    // Dims (true) and restores (false) the main window; the colour the title
    // and bottom line take.
    std::function<void(bool)> DimOwner;
    std::function<QColor()> OwnerColour;

    void OkButtonClick();

    QRadioButton* ExistingRadioButton = nullptr;
    QComboBox* NvramSizeComboBox = nullptr;
    QRadioButton* VoluntarilyRadioButton = nullptr;
    QLineEdit* NvramSizeEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* bottomLine_ = nullptr;
    QWidget* title_ = nullptr;
    bool dimmed_ = false;
};
