#include "report/PrinterInfoGather.h"

#include "common/BigEndian.h"
#include "common/PcHelpers.h"
#include "param/ParamRecord.h"
#include "param/ZufRippleData.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/ServiceContext.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"

#include <algorithm>

namespace {

constexpr size_t kVersionFieldSize = 5;

std::vector<uint8_t> TextField(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A sub-controller version as the record's H-Cnt field: all 0xFF when the
// printer gave none, a first byte 0 when the controller is disconnected.
std::vector<uint8_t> HcntField(const std::string& version)
{
    if (version.empty() || version == kVersionUnknown)
        return std::vector<uint8_t>(kVersionFieldSize, 0xFF);
    if (version == kVersionDisconnect)
        return std::vector<uint8_t>(kVersionFieldSize, 0);
    return TextField(version);
}

}  // namespace

std::string ToolVersionDigits(const std::string& fileVersion)
{
    std::string digits = fileVersion;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return digits;
}

int GatherPrinterInfo(TServiceContext& ctx, acs_binary_record& record)
{
    record = acs_binary_record{};
    record.tool_version = TextField(ToolVersionDigits(GetAppFileVersion()));

    if (ctx.QuietTransfer("param.prm", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET) != TR_DONE)
        return GATHER_READ_FAILED;
    if (!ctx.ParamSet2.Parse(ctx.SelectedModelTexts()))
        return GATHER_PARSE_FAILED;

    uint16_t serialId = 0;
    uint32_t serialSize = 0;
    ctx.SelectedSerialRecord(serialId, serialSize);
    if (GetParamRecord(serialId, serialSize, record.serial_number, ctx.ParamSet2.Records) != 0)
        record.serial_number.assign(serialSize, 0xFF);

    std::string mainVersion, subVersion;
    const int versions = GetFirmwareVersions(ctx, mainVersion, subVersion, false);
    if (versions == 1)
        return GATHER_READ_FAILED;
    record.main_fw_version = TextField(mainVersion);
    record.hcnt_fw_version = HcntField(subVersion);
    // The versions query already prefers the second sub-controller field
    // where the first gives none.
    record.alt_hcnt_fw_version.assign(kVersionFieldSize, 0xFF);

    uint32_t moduleId = 0;
    if (GetModuleId(ctx, moduleId) != 0)
        return GATHER_READ_FAILED;
    record.module_id = Be32Bytes(moduleId);

    // The printer names the model it is set to in its speed-ripple block; a
    // printer without that block has no selected-model text ("unsupported").
    const int ripple = ctx.QuietTransfer("speed.rpl", COMM_STEXT_TFTP_RPDL_CAP, CJ_LAN_DATA_GET);
    if (ripple == TR_FAILED || ripple == TR_BUSY)
        return GATHER_READ_FAILED;
    if (ripple == TR_DONE)
        record.selected_model = TextField(TZUFRippleData::PrinterModelText(ctx.TransferBuffer()));

    boarddependent_binary_data board;
    const int b = GetBoardDependent(ctx, board);
    if (b == TR_FAILED || b == TR_BUSY)
        return GATHER_READ_FAILED;
    if (b == TR_DONE)
        record.mac_address = board.board_id;
    return GATHER_DONE;
}
