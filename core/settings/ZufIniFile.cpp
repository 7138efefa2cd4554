#include "settings/ZufIniFile.h"

#include "lang/FormatText.h"
#include "models/PrinterInfoRecord.h"
#include "settings/SettingsStore.h"
#include "ui/UserPrompt.h"

namespace ZufIniFile {

enum class TKind { Text, Integer, Flag, Obsolete };

// What a read does with a value that is empty (texts) or 0 (integers).
enum class TCheck {
    None,
    UseDefault,    // use the default in memory only
    WriteDefault,  // write the default at once and use it
};

struct TInitValue {
    const char* name;
    TKind kind;
    std::string TZUFIniFile::*text;
    int32_t TZUFIniFile::*number;
    bool TZUFIniFile::*flag;
    const char* defaultText;
    int32_t defaultNumber;
    TCheck check;
};

constexpr TInitValue Text(const char* name, std::string TZUFIniFile::*field, const char* def = "",
                          TCheck check = TCheck::None)
{
    return {name, TKind::Text, field, nullptr, nullptr, def, 0, check};
}
constexpr TInitValue Number(const char* name, int32_t TZUFIniFile::*field, int32_t def)
{
    return {name, TKind::Integer, nullptr, field, nullptr, "", def, TCheck::WriteDefault};
}
constexpr TInitValue Flag(const char* name, bool TZUFIniFile::*field, bool def)
{
    return {name, TKind::Flag, nullptr, nullptr, field, "", def ? 1 : 0, TCheck::WriteDefault};
}
constexpr TInitValue Obsolete(const char* name)
{
    return {name, TKind::Obsolete, nullptr, nullptr, nullptr, "", 0, TCheck::None};
}

using Z = TZUFIniFile;

// The values of the InitInfo key, in the order in which they are read. The
// first eleven are also written first at exit; then the folders and logging
// values in this order.
const TInitValue kInitInfo[] = {
    Text("FileName", &Z::FileName, "unknown", TCheck::UseDefault),
    Text("CommKind", &Z::CommKind, "TFTP", TCheck::WriteDefault),
    Text("Port", &Z::Port, "COM1", TCheck::WriteDefault),
    Number("BaudRate", &Z::BaudRate, 57600),
    Number("Parity", &Z::Parity, 0),
    Number("Timeout", &Z::Timeout, 1000),
    Text("IpAddress", &Z::IpAddress, "192.168.1.253", TCheck::WriteDefault),
    Text("Language", &Z::Language),
    Text("BlockNum", &Z::BlockNum, "1"),
    Flag("RtcSetAuto", &Z::RtcSetAuto, true),
    Flag("PriInfoBuAuto", &Z::PriInfoBuAuto, false),
    Obsolete("FIFileName"),
    Obsolete("SIFileName"),
    Obsolete("PRFileName"),
    Obsolete("PSFileName"),
    Obsolete("HSFileName"),
    Obsolete("RPFileName"),
    Text("FIPass", &Z::FIPass),
    Text("SIPass", &Z::SIPass),
    Text("BIPass", &Z::BIPass),
    Text("PRPass", &Z::PRPass),
    Text("PSPass", &Z::PSPass),
    Text("ErlbOpenDirPath", &Z::ErlbOpenDirPath),
    Text("HSPass", &Z::HSPass),
    Text("RPPass", &Z::RPPass),
    Text("SrpSaveDirPath", &Z::SrpSaveDirPath),
    Text("MIPass", &Z::MIPass),
    Text("SuibOpenDirPath", &Z::SuibOpenDirPath),
    Text("SSPass", &Z::SSPass),
    Text("AjpbOpenDirPath", &Z::AjpbOpenDirPath),
    Text("ASPass", &Z::ASPass),
    Text("LAPrmPath", &Z::LAPrmPath),
    Text("LARsvPath", &Z::LARsvPath),
    Text("PNFilePath", &Z::PNFilePath),
    Text("MNFilePath", &Z::MNFilePath),
    Text("CFGPass", &Z::CFGPass),
    Text("HTLFldPass", &Z::HTLFldPass),
    Text("HTLTime", &Z::HTLTime),
    Text("HTLInterval", &Z::HTLInterval),
    Text("ATLFldPass", &Z::ATLFldPass),
    Text("ATLTime", &Z::ATLTime),
    Text("ATLInterval", &Z::ATLInterval),
    Text("UTLFldPass", &Z::UTLFldPass),
    Text("UTLTime", &Z::UTLTime),
    Text("UTLInterval", &Z::UTLInterval),
    Text("HtTLFldPath", &Z::HtTLFldPath),
    Text("HtTLTime", &Z::HtTLTime),
    Text("HtTLInterval", &Z::HtTLInterval),
    Text("GtApkPath", &Z::GtApkPath),
    Text("GtCtlPath", &Z::GtCtlPath),
    Text("GtScbPath", &Z::GtScbPath),
    Text("BCPass", &Z::BCPass),
    Text("PiePath", &Z::PiePath),
    Text("BprmDirPath", &Z::BprmDirPath),
    Text("MbcfOpenDirPath", &Z::MbcfOpenDirPath),
    Text("ServiceHost", &Z::ServiceHost),
    Text("MemberLoginId", &Z::MemberLoginId),
};

enum class TWindowKind { Number, StateByte, ColumnText };

struct TWindowValue {
    const char* name;
    TWindowKind kind;
    int32_t TZUFIniFile::*number;
};

// The values of the Window key, in the order in which they are read and written.
const TWindowValue kWindow[] = {
    {"Top", TWindowKind::Number, &Z::Top},
    {"Left", TWindowKind::Number, &Z::Left},
    {"Width", TWindowKind::Number, &Z::Width},
    {"Height", TWindowKind::Number, &Z::Height},
    {"State", TWindowKind::StateByte, nullptr},
    {"ColSize", TWindowKind::ColumnText, nullptr},
    {"SortState", TWindowKind::Number, &Z::SortState},
    {"ColumnToSort", TWindowKind::Number, &Z::ColumnToSort},
};

void ShowSettingsError(const std::string& text)
{
    ShowMessageBox(text, "error", MB_OK | MB_ICONERROR);
}

}  // namespace ZufIniFile

TZUFIniFile::TZUFIniFile(TSettingsStore& store) : store_(store)
{
    ReadInitInfo();
    ReadWindow();
    BuildModelData();
}

TZUFIniFile::~TZUFIniFile()
{
    // Both keys go into the store, which then writes them out in one go; a
    // store that cannot write them loses the settings with the window values.
    if (!WriteInitInfo()) {
        ZufIniFile::ShowSettingsError("[RW] Error code : 0001");
        return;
    }
    if (!WriteWindow()) {
        ZufIniFile::ShowSettingsError("[RW] Error code : 0002");
        return;
    }
    if (!store_.Flush())
        ZufIniFile::ShowSettingsError("[RW] Error code : 0001");
}

// Reads every value of the InitInfo key. A value that cannot be read keeps its
// default and reading goes on with the next, so that one bad value costs no
// other setting; the first failure is reported with its step number.
void TZUFIniFile::ReadInitInfo()
{
    const std::string key = InitInfoKeyPath;
    int step = 0;
    int failedStep = 0;
    auto fail = [&] {
        if (failedStep == 0)
            failedStep = step;
    };

    if (!store_.KeyExists(key)) {
        step = 100;
        if (!store_.CreateKey(key))
            fail();
        for (const ZufIniFile::TInitValue& v : ZufIniFile::kInitInfo) {
            if (v.kind == ZufIniFile::TKind::Obsolete)
                continue;
            bool ok = true;
            switch (v.kind) {
            case ZufIniFile::TKind::Text: ok = store_.WriteString(key, v.name, this->*v.text = v.defaultText); break;
            case ZufIniFile::TKind::Integer: ok = store_.WriteInteger(key, v.name, this->*v.number = v.defaultNumber); break;
            case ZufIniFile::TKind::Flag:
                this->*v.flag = v.defaultNumber != 0;
                ok = store_.WriteInteger(key, v.name, v.defaultNumber);
                break;
            case ZufIniFile::TKind::Obsolete: break;
            }
            if (!ok)
                fail();
            ++step;
        }
    } else {
        ++step;
        for (const ZufIniFile::TInitValue& v : ZufIniFile::kInitInfo) {
            switch (v.kind) {
            case ZufIniFile::TKind::Text: {
                std::string s;
                if (store_.ValueExists(key, v.name) && !store_.ReadString(key, v.name, s)) {
                    fail();
                    s = v.defaultText;
                } else if ((s.empty() || (v.check == ZufIniFile::TCheck::UseDefault && s == "-")) &&
                           v.check != ZufIniFile::TCheck::None) {
                    s = v.defaultText;
                    if (v.check == ZufIniFile::TCheck::WriteDefault && !store_.WriteString(key, v.name, s))
                        fail();
                }
                this->*v.text = s;
                break;
            }
            case ZufIniFile::TKind::Integer: {
                int32_t n = 0;
                if (!store_.ReadInteger(key, v.name, n)) {
                    fail();
                    n = v.defaultNumber;
                } else if (n == 0) {
                    n = v.defaultNumber;
                    if (!store_.WriteInteger(key, v.name, n))
                        fail();
                }
                this->*v.number = n;
                break;
            }
            case ZufIniFile::TKind::Flag: {
                int32_t n = 0;
                if (store_.ReadInteger(key, v.name, n)) {
                    this->*v.flag = n != 0;
                } else {
                    this->*v.flag = v.defaultNumber != 0;
                    if (!store_.WriteInteger(key, v.name, v.defaultNumber))
                        fail();
                }
                break;
            }
            case ZufIniFile::TKind::Obsolete:
                if (!store_.DeleteValue(key, v.name))
                    fail();
                break;
            }
            ++step;
        }
    }
    if (!store_.Flush() && failedStep == 0)
        failedStep = step;
    if (failedStep != 0)
        ZufIniFile::ShowSettingsError(FormatText("[RR] Error code : 0001 (%d)", {failedStep}));
}

void TZUFIniFile::ReadWindow()
{
    const std::string key = WindowKeyPath;
    bool ok = true;
    if (store_.KeyExists(key)) {
        // A value that cannot be read keeps its default.
        for (const ZufIniFile::TWindowValue& v : ZufIniFile::kWindow) {
            if (v.kind == ZufIniFile::TWindowKind::ColumnText) {
                std::string s;
                if (store_.ValueExists(key, v.name) && !store_.ReadString(key, v.name, s))
                    ok = false;
                else
                    ColSize = s;
                continue;
            }
            int32_t n = 0;
            if (!store_.ReadInteger(key, v.name, n)) {
                ok = false;
                continue;
            }
            if (v.kind == ZufIniFile::TWindowKind::Number)
                this->*v.number = n;
            else
                State = static_cast<uint8_t>(n);
        }
    } else {
        ok = store_.CreateKey(key) && WriteWindow() && store_.Flush();
    }
    if (!ok)
        ZufIniFile::ShowSettingsError("[RR] Error code : 0002");
}

void TZUFIniFile::BuildModelData()
{
    for (const TModelDefineRow& row : ModelDefineTable()) {
        if (row.modelNumber == 0)
            break;
        const std::string name = row.modelName ? row.modelName : "";
        ModelNameList.push_back(name);
        ModelMap[name] = TModelData::FromRow(row);
    }
    CurrentModelName = FileName;
    const TModelData* current = FindModel(FileName);
    CurrentModel = current ? *current : TModelData{};
}

const TModelData* TZUFIniFile::FindModel(const std::string& name) const
{
    const auto it = ModelMap.find(name);
    return it != ModelMap.end() ? &it->second : nullptr;
}

bool TZUFIniFile::WriteInitInfo()
{
    const std::string key = InitInfoKeyPath;
    if (!store_.KeyExists(key) && !store_.CreateKey(key))
        return false;
    for (const ZufIniFile::TInitValue& v : ZufIniFile::kInitInfo) {
        bool ok = true;
        switch (v.kind) {
        case ZufIniFile::TKind::Text: ok = store_.WriteString(key, v.name, this->*v.text); break;
        case ZufIniFile::TKind::Integer: ok = store_.WriteInteger(key, v.name, this->*v.number); break;
        case ZufIniFile::TKind::Flag: ok = store_.WriteInteger(key, v.name, (this->*v.flag) ? 1 : 0); break;
        case ZufIniFile::TKind::Obsolete: break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool TZUFIniFile::WriteWindow()
{
    const std::string key = WindowKeyPath;
    if (!store_.KeyExists(key) && !store_.CreateKey(key))
        return false;
    for (const ZufIniFile::TWindowValue& v : ZufIniFile::kWindow) {
        bool ok;
        if (v.kind == ZufIniFile::TWindowKind::ColumnText)
            ok = store_.WriteString(key, v.name, ColSize);
        else if (v.kind == ZufIniFile::TWindowKind::Number)
            ok = store_.WriteInteger(key, v.name, this->*v.number);
        else
            ok = store_.WriteInteger(key, v.name, State);
        if (!ok)
            return false;
    }
    return true;
}
