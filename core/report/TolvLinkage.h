// The report object: the printer-information report's writer and reader and
// the printer-information backup. Every owner (the main window, the pages that
// open reports, the upload worker) holds its own object; the operations keep
// nothing between calls beyond the four texts, which each overwrites first.
//
// The report is UTF-8 text with a byte-order mark and CR LF line ends, in
// sections of comma-separated key and value lines:
//   [Header]            Support tool version, Account / Action tag / File generate date
//   [OS Info]           Product name, CSD version
//   [Printer Info]      Machine name, Serial number, Select model, Module id,
//                       Mac address, Main F/W Version, Hcnt F/W Version and,
//                       for firmware-installation tags, Inst F/W Version
//   [Backup Parameter]  Size, then one row "id,size,0xDATA" per record
//   [Error Log]         Format version, then one row per error-history entry
//   [Monitoring Info]   (empty)
//   [WYK Tmp Backup Parameter]  record rows, for the head-rank tag only
#pragma once

#include "report/AcsBinaryRecord.h"
#include "report/PicsvData.h"
#include "report/RdiPackage.h"
#include "report/ReportHost.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

class TPrinterInfoFlowHost;
class TServiceContext;
class TZUFParamData;

// Results of BackupPrinterInfo.
enum TBackupResult : int {
    BKUP_DONE = 1,
    BKUP_GATHER_FAILED = -1,   // a printer read of the gathering failed
    BKUP_PARAM_PARSE = -4,     // parameter set 2 did not parse
    BKUP_ERRLOG_FAILED = -5,   // errlog.hst could not be received
    BKUP_WRITE_FAILED = -6,    // the report writer failed
    BKUP_READBACK_FAILED = -7, // the temporary report could not be read back
    BKUP_PIE_FAILED = -8,      // the .pie file could not be written
};

// Results of BuildRdiPackage.
enum TRdiBuildResult : int {
    RDI_BUILT = 1,
    RDI_INFO_FAILED = -1,      // the printer information was not read
    RDI_PARAM_PARSE = -3,      // parameter set 2 did not parse (the parser showed its box)
    RDI_ERRLOG_FAILED = -4,    // errlog.hst not received (failure, refusal or busy)
    RDI_WRITE_FAILED = -5,     // the report writer failed
    RDI_READBACK_FAILED = -6,  // the temporary report could not be read back
    RDI_SYSRPT_FAILED = -7,    // Sys.rpt: failure or busy, or not 16384 bytes
    RDI_EVENT_FAILED = -8,     // event.iq: failure or busy, empty, or all zero
    RDI_PANEL_FAILED = -9,     // PnlDt: failure or busy, or neither 128 nor 208 bytes
};

// Statuses of ReadEventLog.
enum TEventLogRead : int {
    EVLOG_READ = 0,
    EVLOG_FAILED = 1,   // communication failure or busy
    EVLOG_REFUSED = 2,  // refused by the printer
    EVLOG_EMPTY = 3,
    EVLOG_ALL_ZERO = 7,
};

// The draws of one package: a generator seeded with the sum of the six time
// fields of the package's build time.
TRdiRandomDraw RdiRandomDraws(const TSystemTime& t);

// The backup's names and key from the local time taken once per backup:
// "%d%02d%02d%02d%02d%02d", "%d/%02d/%02d %02d:%02d:%02d", and the low bytes of
// the first four draws of a generator seeded with the sum of the six fields.
std::string BackupFileStamp(const TSystemTime& t);
std::string ReportGenerateDate(const TSystemTime& t);
std::vector<uint8_t> BackupScrambleKey(const TSystemTime& t);

// ReadReportValue over report text in memory.
int ReportValueInText(const std::string& text, const std::string& section, std::string& value,
                      const std::string& key);

// The action tag of the menu's printer-information backup.
inline constexpr const char* kBackupActionTag = "WYK_AC_000";

class TTolvLinkage {
public:
    // host: where the report operations read the window's state; none uses
    // the defaults of TReportHost.
    explicit TTolvLinkage(TReportHost* host = nullptr);
    TTolvLinkage(const TTolvLinkage&) = delete;
    TTolvLinkage& operator=(const TTolvLinkage&) = delete;

    // Writes the report to path (through a temporary name, renamed when
    // whole). 0 written; 1 failed, and no file is left at path. current and
    // temporary may be null (no records). generateDate is
    // "%d/%02d/%02d %02d:%02d:%02d" of the local time. writeError, when
    // given, receives the system's reason when the file could not be written.
    int WriteReport(const std::string& path, const std::string& generateDate, const std::string& actionTag,
                    const TZUFParamData* current, const TZUFParamData* temporary, acs_binary_record record,
                    std::vector<uint8_t> errorHistory, std::error_code* writeError = nullptr);
    // The report text WriteReport writes, without the file; false when the
    // error history does not allow a report.
    bool BuildReportText(std::string& text, const std::string& generateDate, const std::string& actionTag,
                         const TZUFParamData* current, const TZUFParamData* temporary,
                         const acs_binary_record& record, const std::vector<uint8_t>& errorHistory);
    // The operating-system texts of the report.
    void GetOsInfo(std::string& productName, std::string& csdVersion);

    // The printer-information backup of the linked printer (the printer is
    // reached through ctx): gathers the printer's information, writes the
    // report under a temporary name in the backup folder (made when missing,
    // owner-only) and turns it into the scrambled "<stamp>_<serial>.pie"
    // there. TBackupResult; backupPath is set for 1 and -8 only; a file that
    // could not be written is named in ctx.FileFailure. No temporary file
    // outlives the call.
    int BackupPrinterInfo(TServiceContext& ctx, const std::string& actionTag, std::string& backupPath);

    // Builds a remote-diagnosis package of the linked printer in memory (the
    // printer is reached through ctx; every transfer shows no error box of its
    // own). TRdiBuildResult; package is replaced on 1 only and left exactly as
    // passed otherwise. The working report file lies in the backup folder
    // (made when missing, owner-only) and is removed on every way out; one
    // that cannot be written is named in ctx.FileFailure. Runs on its
    // caller's thread.
    int BuildRdiPackage(TServiceContext& ctx, const std::string& actionTag, std::vector<uint8_t>& package);
    // Reads the printer's event log quietly: TEventLogRead; out is set on 0.
    static int ReadEventLog(TServiceContext& ctx, std::vector<uint8_t>& out);

    // The side menu's printer-information acquisition: after the confirmation
    // and the printer checks, the worker builds a package into the backup
    // folder; a copy is offered. The boxes' title is the menu label's caption.
    void AcquirePrinterInfo(TServiceContext& ctx, TPrinterInfoFlowHost& host);
    // The side menu's upload: damaged waiting packages are deleted, the member
    // login is checked, then the waiting packages are uploaded, or moved to a
    // folder of the engineer's choice when the server cannot be reached.
    void UploadPrinterInfo(TPrinterInfoFlowHost& host);

    // Reads a plain report (.csv, .piec) into data: 1 read; -2 the backup
    // parameters are not readable; -3 the error log is not readable.
    int ReadReport(const std::string& path, picsv_data_struct& data);
    // The same for report text already in memory.
    int ReadReportText(const std::string& text, picsv_data_struct& data);
    // Reads a scrambled report (a .pie file's bytes): 1 read, -1 otherwise
    // (also for fewer than four bytes). Nothing is written to disk.
    int ReadPieFile(picsv_data_struct& data, std::vector<uint8_t> reportBytes);
    // The value after key (and one more character) on the first line from the
    // line holding section on that begins with key, line end included: 1
    // found; -1 the file cannot be opened; -2 not found (value untouched).
    int ReadReportValue(const std::string& path, const std::string& section, std::string& value,
                        const std::string& key);

    // Remote-diagnosis packages (layout in report/RdiPackage.h). Nothing is
    // read outside the bytes given, whatever the lengths and markers say.
    //
    // The whole-file check: 1 valid; -1 byte sum wrong; -2 fewer than 64
    // bytes or a stored length other than the size.
    int CheckPartImage(const std::vector<uint8_t>& bytes);
    // The first position of marker's bytes from the start of bytes; found is
    // set only on a match (the caller clears it).
    void FindPartMarker(const std::string& marker, bool& found, int& position, const std::vector<uint8_t>& bytes);
    // Cuts a package: the header block, the report part as stored, the panel
    // part as stored, the event part unscrambled, the monitoring part as
    // stored (16400 bytes). 1 split; -1 the whole-file check failed; -3 a part
    // runs past the end of the package (markers out of order, a part cut
    // short). Outputs are written only on 1; a part whose marker is absent
    // leaves its output as it was.
    int SplitRdiPackage(std::vector<uint8_t>& header, std::vector<uint8_t>& report, std::vector<uint8_t>& panel,
                        std::vector<uint8_t>& event, std::vector<uint8_t>& monitoring,
                        const std::vector<uint8_t>& bytes);
    // Decodes a header block: 1 read; -1 a field would run past the bytes
    // (the fields read before it are set).
    int ReadPartHeader(rdihd_data_struct& header, const std::vector<uint8_t>& bytes);
    // Reads a whole package: 1 read (both outputs filled); -1 the split
    // failed; -2 the report part is empty; -3 the report is unreadable (the
    // header is filled).
    int ReadRdiFile(rdihd_data_struct& header, picsv_data_struct& report, const std::vector<uint8_t>& bytes);

    TReportHost& Host() { return *host_; }

    std::string MsgTitle;
    std::string MsgText;
    std::string WorkText1;
    std::string WorkText2;

private:
    // The report of the linked printer written as a working file in the backup
    // folder (made when missing, owner-only) and read back whole; the file is
    // gone afterwards. 0 read; 1 not written (ctx.FileFailure names the file
    // and the reason when the PC refused it); 2 not read back.
    int WorkingReport(TServiceContext& ctx, const std::string& serialName, const TSystemTime& now,
                      const std::string& actionTag, const acs_binary_record& record, std::vector<uint8_t>& bytes);
    // A box of the flows with the text of textId and the flow's title.
    int Ask(int textId, unsigned flags);
    int ReadReportHeader(const std::string& text, picsv_data_struct& data);
    int ReadBackupParameters(const std::string& text, picsv_data_struct& data);
    int ReadErrorLog(const std::string& text, picsv_data_struct& data);

    TReportHost defaultHost_;
    TReportHost* host_;
};
