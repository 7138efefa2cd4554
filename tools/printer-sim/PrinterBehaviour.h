// The simulator as a printer for the information services: serves the files
// of a folder that describes one printer (OrvikModuleId and its siblings,
// BoardDependent, Ope.mod, Main.ver, inst.iq, param.prm, serialnum, ...),
// answers "%04X.pid" from the records of its param.prm unless the folder holds
// that file itself, takes the files it is sent (date.tim, the erase commands,
// param.prm, single records written back into param.prm) and keeps the write
// session: reading SA_Key opens it with a zero byte sum, every param.prm
// received meanwhile is added to the sum, SB_Key brings the tool's sum and
// SC_Key answers 0 when both agree, 1 when not. It can serve Sys.rpt as a
// working printer does, moving from read to read.
#pragma once

#include "SimBehaviour.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct TPrinterOptions {
    // false: the printer refuses single-record files it does not hold itself.
    bool servePidFiles = true;
    // true: the printer's own sum is one off, as after a damaged write.
    bool miscountSum = false;
    // Bytes of the SC_Key answer (the verdict is 4 bytes, zero-padded or cut).
    size_t verdictBytes = 4;
    // true: the folder's Sys.rpt is the report of the first read, and every
    // later read serves it moved by the reads since (StatusReportMotion.h).
    bool moveStatusReport = false;
};

class TPrinterBehaviour final : public TSimBehaviour {
public:
    explicit TPrinterBehaviour(std::filesystem::path folder);

    void SetOptions(const TPrinterOptions& options);

    bool Read(const std::string& name, std::vector<uint8_t>& bytes) override;
    void Written(const std::string& name, const std::vector<uint8_t>& bytes) override;

    // Every request served or taken, in order: "R name" and "W name".
    std::vector<std::string> Log() const;
    // The sum the printer counted in the session, and the last verdict.
    uint32_t PrinterSum() const;
    int Verdicts() const;

    // A single-record reply as the printer sends it: fill byte, type byte and
    // the record (ID, sum, size in one byte or two with 0x80 set, data).
    static std::vector<uint8_t> PidReply(uint16_t id, const std::vector<uint8_t>& data);
    // The record ID of a "%04X.pid" name; false for other names.
    static bool PidFileId(const std::string& name, uint16_t& id);

private:
    bool ReadFolderFile(const std::string& name, std::vector<uint8_t>& bytes) const;
    void WriteFolderFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
    bool RecordFromParams(uint16_t id, std::vector<uint8_t>& data) const;
    void PutRecord(const std::vector<uint8_t>& stream);

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    TPrinterOptions options_;
    std::vector<std::string> log_;
    bool sessionOpen_ = false;
    bool sumArrived_ = false;
    uint32_t printerSum_ = 0;
    uint32_t toolSum_ = 0;
    int verdicts_ = 0;
    int statusReads_ = 0;
};
