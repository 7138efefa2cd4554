#include "param/BackupParamControl.h"

#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "param/BackupIdTables.h"
#include "param/IntText.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <stdexcept>

namespace BackupParamControl {

constexpr int MSGBOX_PRM_ENTRY_SERIAL_WRONG = 1709;
constexpr int MSGBOX_PRM_SERIAL_NOT_ENTRY = 1710;
constexpr int MSGBOX_PRM_PRINTER_SERIAL_MISMATCH = 1711;
constexpr int TTL_DETERMINATION_ERROR = 1861;

constexpr uint16_t kSerialRecordId = 5;
constexpr uint32_t kSerialRecordSize = 12;
constexpr uint16_t kModelCodeRecordId = 29;
constexpr uint16_t kBoardSerialId = 5;
constexpr uint16_t kBoardKeepId = 345;
constexpr uint16_t kBoardExtraId = 360;
// Records that newer firmware of two model lines keeps besides the lists.
constexpr uint16_t kVersionExtraIds[] = {1001, 1003, 1004, 2005, 3004, 4005, 5004, 6005, 7004, 8005};

void AppendRanges(TBackupParamControl::TIdList& ids, std::span<const TIdRange> ranges)
{
    for (const TIdRange& r : ranges)
        for (uint32_t id = r.first; id <= r.last; ++id)
            ids.push_back(static_cast<uint16_t>(id));
}

std::string Tag(const std::string& text)
{
    return text.substr(0, 3);
}

// The characters of the version as the printer reports it ("1.10") that are
// read as its number: the second character (the point) removed, then the
// first three of what remains ("110").
std::string VersionDigits(const std::string& version)
{
    std::string digits = version;
    if (digits.size() >= 2)
        digits.erase(1, 1);
    return digits.substr(0, 3);
}

int32_t IntOrZero(const std::string& text)
{
    int32_t v = 0;
    return TryStrToInt(text, v) ? v : 0;
}

}  // namespace BackupParamControl

int TBackupParamControl::GetCommonBackupIdList(TIdList& ids) const
{
    ids.clear();
    BackupParamControl::AppendRanges(ids, CommonBackupIdRanges());
    return 0;
}

int TBackupParamControl::GetBackupIdList(TIdList& ids, const std::string& serial) const
{
    GetCommonBackupIdList(ids);
    const std::string model = TMachineTypeRecord().GetNameBySerial(serial, 1);
    const int8_t family = static_cast<int8_t>(TPrinterInfoRecord().GetBackupCategory(model));
    if (family == 0)
        return 1;
    BackupParamControl::AppendRanges(ids, FamilyBackupIdRanges(family));
    return 0;
}

int TBackupParamControl::MakeRestoreParamData(TZUFParamData* base, TZUFParamData* printer, bool normalRestore,
                                              const std::string& fwVersion, const std::string& serial)
{
    if (!base->Parse() || !printer->Parse())
        return 1;

    TIdList ids;
    GetBackupIdList(ids, serial);

    if (!normalRestore) {
        const bool xs4 = BackupParamControl::Tag(serial) == "XS4";
        for (uint16_t& id : ids)
            if (id == BackupParamControl::kBoardSerialId || (!xs4 && id == BackupParamControl::kBoardKeepId))
                id = 0;
        ids.push_back(BackupParamControl::kBoardExtraId);
    }

    const std::string serialTag = BackupParamControl::Tag(serial);
    if (serialTag == "XS4" || serialTag == "ZQ4") {
        std::vector<uint8_t> bytes;
        std::string text;
        if (GetParamRecord(BackupParamControl::kSerialRecordId, BackupParamControl::kSerialRecordSize, bytes,
                           base->Records) != 0 || !BytesToText(text, bytes))
            text.clear();
        const std::string baseTag = BackupParamControl::Tag(text);
        if ((baseTag == "XS4" || baseTag == "ZQ4") && !fwVersion.empty()) {
            // A version that is not a number ("unknown") cannot tell which
            // records the firmware keeps: the restore stops before any record
            // has moved.
            int32_t n = 0;
            try {
                n = StrToInt(BackupParamControl::VersionDigits(fwVersion));
            } catch (const std::invalid_argument& e) {
                ShowMessageBox(e.what(), GetMessageText(TTL_MISC_CHANGE_ERROR), MB_OK | MB_ICONERROR);
                return 1;
            }
            if ((baseTag == "XS4" && n >= 111) || (baseTag == "ZQ4" && n >= 105))
                ids.insert(ids.end(), std::begin(BackupParamControl::kVersionExtraIds),
                           std::end(BackupParamControl::kVersionExtraIds));
        }
    }

    // Each ID once, at its first place: a record is never written twice. Every
    // base record of a listed ID goes, so that no stale copy stands ahead of
    // the printer's.
    TIdList unique;
    unique.reserve(ids.size());
    for (const uint16_t id : ids)
        if (std::find(unique.begin(), unique.end(), id) == unique.end())
            unique.push_back(id);

    for (const uint16_t id : unique) {
        std::erase_if(base->Records, [id](const TParamRecord& r) { return r.ID == id; });
        TParamRecord rec;
        if (printer->GetRecord(id, rec) == 0)
            base->Records.push_back(rec);
    }
    return base->BuildImage() ? 0 : 1;
}

int TBackupParamControl::Refuse(int textId)
{
    MsgTitle = GetMessageText(BackupParamControl::TTL_DETERMINATION_ERROR);
    MsgText = GetMessageText(textId);
    ShowMessageBox(MsgText, MsgTitle, MB_OK | MB_ICONERROR);
    return 1;
}

int TBackupParamControl::CheckParamFileSerial(TZUFParamData* fileSet, TZUFIniFile* iniFile,
                                              const std::string& printerSerial)
{
    // Looked up without adding an entry for a model the map does not hold.
    int32_t id = 0;
    int32_t size = 0;
    if (iniFile) {
        const auto it = iniFile->ModelMap.find(iniFile->FileName);
        if (it != iniFile->ModelMap.end()) {
            id = BackupParamControl::IntOrZero(it->second.SerialRecordId);
            size = BackupParamControl::IntOrZero(it->second.SerialRecordSize);
        }
    }
    return CheckParamFileSerial(fileSet, static_cast<uint16_t>(id), static_cast<uint32_t>(std::max(size, 0)),
                                printerSerial);
}

int TBackupParamControl::CheckParamFileSerial(TZUFParamData* fileSet, uint16_t serialId, uint32_t serialSize,
                                              const std::string& printerSerial)
{
    if (!fileSet->Parse())
        return 1;
    std::vector<uint8_t> bytes;
    // A record too short to hold the six-digit number is no serial number.
    if (GetParamRecord(serialId, serialSize, bytes, fileSet->Records) != 0 || bytes.size() != serialSize ||
        bytes.size() < 10 || AllBytesEqual(bytes, 0))
        return Refuse(BackupParamControl::MSGBOX_PRM_ENTRY_SERIAL_WRONG);
    if (std::all_of(bytes.begin() + 4, bytes.begin() + 10, [](uint8_t b) { return b == '0'; }))
        return Refuse(BackupParamControl::MSGBOX_PRM_SERIAL_NOT_ENTRY);
    std::string text;
    if (!BytesToText(text, bytes))
        return 1;
    if (TextUpToNul(text) != TextUpToNul(printerSerial))
        return Refuse(BackupParamControl::MSGBOX_PRM_PRINTER_SERIAL_MISMATCH);
    return 0;
}

void TBackupParamControl::SetModelCodeRecord(TZUFParamData* set, const std::string& serial)
{
    const bool keeps = set->IniFile && set->IniFile->CurrentModel.ModelCodeRecordFlag != 0;
    SetModelCodeRecord(set, serial, keeps);
}

void TBackupParamControl::SetModelCodeRecord(TZUFParamData* set, const std::string& serial, bool keepsModelCode)
{
    if (!keepsModelCode)
        return;
    const TMachineTypeRecord types;
    const uint16_t code = types.GetModelCodeByName(types.GetNameBySerial(BackupParamControl::Tag(serial), 1));
    const auto it = set->FindRecord(BackupParamControl::kModelCodeRecordId);
    if (it != set->Records.end()) {
        // Big-endian in as many bytes as the record has.
        uint32_t v = code;
        for (size_t i = it->Data.size(); i-- > 0;) {
            it->Data[i] = static_cast<uint8_t>(v & 0xFF);
            v >>= 8;
        }
        return;
    }
    set->Records.push_back(
        {BackupParamControl::kModelCodeRecordId, {0, 0, static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)}});
}

int TBackupParamControl::EraseRecord(TZUFParamData* set, int id)
{
    if (id < 0 || id > 0xFFFF)
        return 0;
    const auto it = set->FindRecord(static_cast<uint16_t>(id));
    if (it != set->Records.end())
        set->Records.erase(it);
    return 0;
}
