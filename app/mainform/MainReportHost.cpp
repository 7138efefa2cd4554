#include "mainform/MainReportHost.h"

#include "firmware/FwfBinaryRecord.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "settings/ZufIniFile.h"

std::string TMainReportHost::MemberLoginId()
{
    return main_.IniFile() ? main_.IniFile()->MemberLoginId : std::string();
}

std::string TMainReportHost::CurrentModelName()
{
    return main_.IniFile() ? main_.IniFile()->CurrentModelName : std::string("unknown");
}

std::vector<uint8_t> TMainReportHost::InstalledFwVersion()
{
    const auto* menu = main_.findChild<TServiceFunctionMenu*>(QString(), Qt::FindDirectChildrenOnly);
    return menu ? menu->FwImageRecord().version_text : std::vector<uint8_t>();
}

std::string TMainReportHost::BackupFolder()
{
    return main_.BackupFolder;
}

TZUFParamData* TMainReportHost::TemporaryParamSet()
{
    return main_.ParamSet(3);
}
