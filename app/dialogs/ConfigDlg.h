// The options dialog: model selection (by model or by serial header), the
// printer's address, the serial link and the folder of model files. It keeps
// the live LAN target of the run and gives the list of selectable models.
#pragma once

#include "config/ConfigRules.h"
#include "dialogs/WykDialog.h"
#include "models/MachineTypeRecord.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;

class TConfigDlgHost;
class TDialogOwner;
class TZUFIniFile;

class TConfigDlg : public TWykDialog {
    Q_OBJECT
public:
    TConfigDlg(TDialogOwner* owner, TConfigDlgHost& host);

    // Appends every model-definition name but "disconnect" (so "unknown"
    // first) and notes the configured model among them.
    void ListSelectableModels(std::vector<std::string>& list);
    void FillModelLists();
    bool CheckIpAddress();
    void ArrangeGroups();

    // The octets the address boxes show for an address: each box keeps three
    // characters, and a box whose text does not start with a number other
    // than 0 is emptied.
    static TIpOctets ShownOctets(const std::string& address);
    // What the options do at start without their window: the run's LAN
    // target from the settings' address, as the boxes show it, and the
    // current model's port.
    static void SetStartLanTarget(const TZUFIniFile& ini);

    // The live LAN target.
    std::string TftpIpAddress() const;
    int TftpPort() const;
    std::string TftpMode = "Octet";

    std::string ConfiguredModel;
    std::string ShownModel;

    // Started when the engineer agrees to find the linked printer's model after
    // an address change (the printer link's automatic model selection).
    std::function<void()> OnAutoModelSelect;

    // Handlers.
    void OkButtonClick();
    void CancelButtonClick();
    void ComboBox5Change();
    void SerialHdCmbBoxChange();
    void ComboBox5Exit();
    void SerialHdCmbBoxExit();
    void PrtModelRadBtnClick();
    void SerialHdRadBtnClick();
    void FolderBrowseButtonClick();
    void IpAddLabelDblClick();

    QLineEdit* IpEdit(int i) const { return ipEdits_[static_cast<std::size_t>(i)]; }

protected:
    void SetTexts() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TConfigDlgHost& host_;
    void BuildForm();
    void FormCreate();
    void FormShow();
    void SplitAddress();
    void LoadSerialBoxes();
    void RevertSelection();
    static std::vector<std::string> Entries(const QComboBox* box);
    static void SelectEntry(QComboBox* box, const std::string& text);

    TMachineTypeRecord MachineType;
    std::array<QLineEdit*, 4> ipEdits_{};
    QComboBox* modelBox_ = nullptr;   // ComboBox5
    QComboBox* headerBox_ = nullptr;  // SerialHdCmbBox
    QComboBox* portBox_ = nullptr;    // ComboBox1
    QComboBox* baudBox_ = nullptr;    // ComboBox2
    QComboBox* parityBox_ = nullptr;  // ComboBox3
    QComboBox* timeoutBox_ = nullptr; // ComboBox4
    QComboBox* blockBox_ = nullptr;   // ComboBox6
    QRadioButton* byModel_ = nullptr;
    QRadioButton* byHeader_ = nullptr;
    QLineEdit* cfgFolder_ = nullptr;
};

// The serial devices the system lists (/dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM*).
std::vector<std::string> ListSerialPorts();

void SetConfigDlgTexts(TConfigDlg* dlg);
