// A parameter set of a printer: the raw bytes of a parameter image (the
// printer file param.prm, or a .prm/.bin file) together with what Parse reads
// out of them: the header fields, the option-software slot table and the list
// of parameter records. The same object builds the image back (BuildImage), and
// reads and writes the single-record stream of the "%04X.pid" printer files.
//
// Parameter image, all numbers big-endian:
//   0  4  tag ("josL")            16  5  platform name ("QUILN"), then 0
//   4  4  format version          22  1  header byte 22, 23 1 header byte 23
//   8  8  magic, every byte       24  2  slot count (OptSoftCount)
//         complemented            26  6  0xFF fill
//   32    slot table: 3 rows of OptSoftCount slots of 32 bytes (u16, u32, u32,
//         22 zero bytes); slot (row r, index i) is item r of OptCounts[i]
//   then  records: ID (2), sum (1), size (1 byte below 128, else 2 bytes with
//         0x80 set in the first), data; 0xFF bytes between and after records
//         are fill. The sum is the 8-bit sum of the ID bytes, the size bytes as
//         stored and the data bytes.
#pragma once

#include "common/SystemTime.h"
#include "param/OptCount.h"
#include "param/ParamRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TZUFIniFile;
class TZUFFormatData;

// Shown when a set does not fit the image it is to be written into.
extern const char* const PARAM_IMAGE_OVERFLOW_TEXT;

class TZUFParamData {
public:
    // What an image header is checked against and built from: the current
    // model's name and image texts as the settings hold them.
    struct TModelTexts {
        std::string ModelName;
        std::string OsMagic;   // image tag, "josL"
        std::string InitMark;  // image magic text in plain form, "OrvikNvm"
        std::string SystemName;  // platform name, "QUILN"
    };

    // One row of the parameter edit list: the caption (ID as hexadecimal text)
    // and the data cell (two hexadecimal digits per byte).
    struct TEditRow {
        std::string IdHex;
        std::string DataHex;
    };

    using TRecordIter = TParamRecordList::iterator;

    TZUFParamData() = default;
    TZUFParamData(TZUFIniFile* iniFile, TZUFFormatData* formatData) : IniFile(iniFile), FormatData(formatData) {}

    // --- whole image ---
    // As below, for the current model of the settings object (IniFile); a set
    // without one checks against empty texts and refuses every image.
    void InitHeader(uint32_t imageSize);
    bool Parse();
    TModelTexts CurrentModelTexts() const;
    // Prepares a new, empty set for the given model: header texts, version 1,
    // header bytes 2 and 0, five zeroed slots per row, no records. Image stays.
    void InitHeader(uint32_t imageSize, const TModelTexts& model);
    // Reads Image against the given model's texts. False after the error box.
    bool Parse(const TModelTexts& model);
    // Writes the set into a new Image of ImageSize bytes. False after the error
    // box when ImageSize is under 512 or the set does not fit; Image unchanged.
    bool BuildImage();
    // As BuildImage, with the records taken from the edit list's rows in row
    // order instead of Records (which stays untouched). A caption or data text
    // that is not hexadecimal throws std::invalid_argument, Image unchanged.
    bool BuildImageFromEditList(const std::vector<TEditRow>& rows);

    // --- record lookups and edits ---
    TRecordIter FindRecord(uint16_t id);
    // "0x" + hex read as an integer, low 16 bits; non-hex text throws.
    TRecordIter FindRecordByHexText(const std::string& hex);
    // 0 and out = a copy of the first record with the ID; 1 when none.
    int GetRecord(uint16_t id, TParamRecord& out) const;
    // Appends a record to the list; 3 (nothing appended) for empty data, else 0.
    int AddRecord(TParamRecordList& list, uint16_t id, std::vector<uint8_t> data);

    // --- single-record stream ("%04X.pid") ---
    // Reads Image as a printer's reply and appends its records to Records.
    // 0 done, -1 shorter than 7 bytes, -2 a record position without the type
    // byte 0xFF, -3 a record whose sum differs or that is cut off.
    int ParsePidReply(bool showErrors);
    // Writes Records as a put stream of exactly ImageSize bytes into Image.
    // False (box shown) when ImageSize is under 7 or the records do not fit.
    bool BuildPidImage();
    // One record of 1 to 127 data bytes as a put stream; false, out untouched,
    // for other sizes.
    static bool BuildPidRecordStream(uint16_t id, const std::vector<uint8_t>& data, std::vector<uint8_t>& out);

    // Name proposed for saving a damaged image: local date and time, "_", the
    // offset of the bad record ("%04X") and ".err".
    static std::string ErrorDataFileName(const TSystemTime& localTime, size_t offset);

    std::string MsgTitle;
    std::string MsgText;
    std::string MsgFormat;
    TZUFIniFile* IniFile = nullptr;
    TZUFFormatData* FormatData = nullptr;
    std::vector<uint8_t> Image;
    uint32_t ImageSize = 0;
    std::string ModelName;
    std::string OsMagic;
    uint32_t Version = 0;
    std::string InitMark;
    std::string SystemName;
    uint8_t HeaderByte22 = 0;
    uint8_t HeaderByte23 = 0;
    uint16_t OptSoftCount = 0;
    std::vector<TOptCount> OptCounts;
    TParamRecordList Records;
    std::string ExtraText;
    uint8_t PidTypeByte = 0;

private:
    void ShowError(int textId);
    void ShowErrorText(const std::string& text);
    // The record-sum box with the offset, then the offer to save Image.
    void ReportBadRecord(size_t offset);
    // The image of the header, the slot table and the given records.
    bool WriteImage(const TParamRecordList& records);
    // Header and slot table into the first bytes of buf; false when they do
    // not fit in it.
    bool WriteHeaderAndTable(std::vector<uint8_t>& buf) const;
};
