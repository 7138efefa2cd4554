// Prepares parameter sets for writing back to a printer: the backup parameter
// lists (the records a write-back takes from the printer's current set), the
// restore set, the parameter-file serial check, the model-code record and
// record removal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TZUFParamData;
class TZUFIniFile;

class TBackupParamControl {
public:
    using TIdList = std::vector<uint16_t>;

    // Empties ids and fills it with the common backup list; 0.
    int GetCommonBackupIdList(TIdList& ids) const;
    // Empties ids and fills it with the common list followed by the list of
    // the backup family of the serial number's model. 1 when the serial
    // number's model is not found (only the common list), else 0.
    int GetBackupIdList(TIdList& ids, const std::string& serial) const;

    // Parses both sets from their images, then replaces in the base set the
    // records that the model's backup list names with the printer's, and
    // rebuilds the base set's image. normalRestore false selects the
    // board-replacement adjustments. Each listed ID is taken once: every base
    // record of it is removed and the printer's first record of it, if the
    // printer has one, is appended, so the result holds it once at most.
    // When the serial number and the base set's serial-number record both
    // carry the tag "XS4" or "ZQ4", the firmware version decides on extra
    // records; a version that is not a number there fails after a conversion
    // error box, before any record has moved. 0 done, 1 failed (the message
    // is shown).
    int MakeRestoreParamData(TZUFParamData* base, TZUFParamData* printer, bool normalRestore,
                             const std::string& fwVersion, const std::string& serial);
    // Checks that the file set's serial-number record is filled in and equals
    // the printer's serial number. 0 accepted, 1 refused (after a box).
    int CheckParamFileSerial(TZUFParamData* fileSet, TZUFIniFile* iniFile, const std::string& printerSerial);
    // The same with the serial-number record's ID and size given directly.
    int CheckParamFileSerial(TZUFParamData* fileSet, uint16_t serialId, uint32_t serialSize,
                             const std::string& printerSerial);
    // Writes the model code of the serial number's model into record 29 of the
    // set when the current model (of the set's settings object) keeps one.
    void SetModelCodeRecord(TZUFParamData* set, const std::string& serial);
    // The same with the current model's model-code record flag given directly.
    void SetModelCodeRecord(TZUFParamData* set, const std::string& serial, bool keepsModelCode);
    // Removes the first record with the ID from the set's records; 0 always.
    int EraseRecord(TZUFParamData* set, int id);

    std::string MsgTitle;
    std::string MsgText;

private:
    int Refuse(int textId);
};
