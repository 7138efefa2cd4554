#include "mainform/MainBoardRepWizardHost.h"

#include "common/TextTable.h"
#include "config/ConfigRules.h"
#include "dialogs/ConfigDlg.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "settings/ZufIniFile.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The main window's status text while the wizard is open.
constexpr int PROCESS_PANEL_BRWBOOT_CAP = 1135;

}  // namespace

TFunctionContext& TMainBoardRepWizardHost::Functions()
{
    return menu_.Functions();
}

TLanAddress TMainBoardRepWizardHost::BoardLanTarget()
{
    return {kBoardManagerAddress, LiveLanTarget().Port()};
}

void TMainBoardRepWizardHost::RestoreLanTarget()
{
    // The address the options' boxes show; until the dialog is made, the
    // one they would show for the settings.
    TConfigDlg* options = main_.ConfigDialogIfMade();
    if (!options) {
        LiveLanTarget().SetHost(JoinIpOctets(TConfigDlg::ShownOctets(main_.IniFile()->IpAddress)));
        return;
    }
    TIpOctets octets;
    for (size_t i = 0; i < octets.size(); ++i)
        octets[i] = options->IpEdit(static_cast<int>(i))->text().toStdString();
    LiveLanTarget().SetHost(JoinIpOctets(octets));
}

void TMainBoardRepWizardHost::BeginWizard()
{
    if (auto* label = main_.findChild<QLabel*>("ProcessLabel"))
        label->setText(MessageQText(PROCESS_PANEL_BRWBOOT_CAP));
    main_.SetUiEnabled(false);
    main_.DimForDialog(true);
    menu_.ProcessOnMainWindow = false;
}

void TMainBoardRepWizardHost::EndWizard()
{
    menu_.ProcessOnMainWindow = true;
    // Ends a notice left open (clearing the status label and lamp), then gives
    // back the hold BeginWizard took, whichever way the wizard closed.
    main_.EndProcess();
    main_.SetUiEnabled(true);
    main_.DimForDialog(false);
}

QWidget* TMainBoardRepWizardHost::OwnerWindow()
{
    return &main_;
}
