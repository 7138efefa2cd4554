// The printer-information backup: the report of the linked printer, written
// under a temporary name and turned into a scrambled .pie file in the backup
// folder.
#include "report/TolvLinkage.h"

#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "common/SafeName.h"
#include "common/Scrambler.h"
#include "common/TemporaryFile.h"
#include "functions/FunctionNames.h"
#include "report/PrinterInfoGather.h"
#include "services/ServiceContext.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"

#include <cstdio>
#include <filesystem>
#include <random>

namespace {

std::string TimeText(const char* format, const TSystemTime& t)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buffer;
}

}  // namespace

std::vector<uint8_t> BackupScrambleKey(const TSystemTime& t)
{
    std::mt19937 generator(static_cast<uint32_t>(t.year + t.month + t.day + t.hour + t.minute + t.second));
    std::vector<uint8_t> key(kScrambleMixSize);
    for (uint8_t& k : key)
        k = static_cast<uint8_t>(generator() & 0xFF);
    return key;
}

std::string BackupFileStamp(const TSystemTime& t)
{
    return TimeText("%d%02d%02d%02d%02d%02d", t);
}

std::string ReportGenerateDate(const TSystemTime& t)
{
    return TimeText("%d/%02d/%02d %02d:%02d:%02d", t);
}

int TTolvLinkage::WorkingReport(TServiceContext& ctx, const std::string& serialName, const TSystemTime& now,
                                const std::string& actionTag, const acs_binary_record& record,
                                std::vector<uint8_t>& bytes)
{
    const std::filesystem::path folder = host_->BackupFolder();
    std::error_code error;
    if (!MakeFolder(folder, true, error)) {
        ctx.FileFailure = FileFailureText(folder, error);
        return 1;
    }
    const TTemporaryFile report(folder / ("_" + BackupFileStamp(now) + "_" + serialName + ".piec"));
    const std::vector<uint8_t> history = ctx.Comm.Buffer(TJobBuffer::ErrorHistory);
    error.clear();
    if (WriteReport(report.Path().string(), ReportGenerateDate(now), actionTag, &ctx.ParamSet2,
                    host_->TemporaryParamSet(), record, history, &error) != 0) {
        if (error)
            ctx.FileFailure = FileFailureText(report.Path(), error);
        return 1;
    }
    return host_->ReadReportFile(report.Path().string(), bytes) ? 0 : 2;
}

int TTolvLinkage::BackupPrinterInfo(TServiceContext& ctx, const std::string& actionTag, std::string& backupPath)
{
    ctx.FileFailure.clear();
    acs_binary_record record;
    const int gathered = GatherPrinterInfo(ctx, record);
    if (gathered != GATHER_DONE)
        return gathered == GATHER_PARSE_FAILED ? BKUP_PARAM_PARSE : BKUP_GATHER_FAILED;

    std::string serialText;
    BytesToText(serialText, record.serial_number);  // a refusal has shown its box; the text stays empty
    const std::string serialName = MakeSafeName(TrimSerialTail(TextUpToNul(serialText)));

    const TSystemTime now = host_->LocalTime();
    const std::string stamp = BackupFileStamp(now);

    if (ctx.QuietTransfer("errlog.hst", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_HISTORY_GET) != TR_DONE)
        return BKUP_ERRLOG_FAILED;

    std::vector<uint8_t> bytes;
    switch (WorkingReport(ctx, serialName, now, actionTag, record, bytes)) {
    case 1: return BKUP_WRITE_FAILED;
    case 2: return BKUP_READBACK_FAILED;
    default: break;
    }

    const std::vector<uint8_t> key = BackupScrambleKey(now);
    ScrambleFileData(key, bytes);
    bytes.insert(bytes.begin(), key.begin(), key.end());

    backupPath = (std::filesystem::path(host_->BackupFolder()) / (stamp + "_" + serialName + ".pie")).string();
    std::error_code error;
    if (WriteFileBytes(backupPath, bytes, &error) != TWriteResult::Written) {
        ctx.FileFailure = FileFailureText(backupPath, error);
        return BKUP_PIE_FAILED;
    }
    return BKUP_DONE;
}
