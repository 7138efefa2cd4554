#include "services/ModuleIdent.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "services/ServiceMessages.h"
#include "transport/CommJob.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <array>

namespace {

// One fixed-size identification file: 0 read; 1 communication failure or
// busy; 2 refused; 3 not exactly size bytes.
int ReadFixedFile(TServiceContext& ctx, const char* name, size_t size)
{
    const int r = ctx.QuietTransfer(name, COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    if (FailedOrBusy(r))
        return 1;
    if (r == TR_REFUSED)
        return 2;
    return ctx.TransferBuffer().size() == size ? 0 : 3;
}

int ReadModuleIdFile(TServiceContext& ctx, const char* name, uint32_t& id)
{
    const int r = ReadFixedFile(ctx, name, 4);
    if (r == 0)
        id = ReadBe32(ctx.TransferBuffer().data());
    return r;
}

// Model codes whose models are always told apart by the module identifier.
constexpr std::array<int, 8> kModuleIdRuleCodes = {18, 27, 28, 30, 31, 39, 54, 67};

// True when the model is built with that board (masked identifier) and
// another model is built with it too.
bool SharesMainBoard(const std::string& modelName, uint32_t masked)
{
    bool own = false;
    bool other = false;
    for (const TMachineTypeRow& row : MachineTypeTable()) {
        if (row.mainModuleId != masked)
            continue;
        (modelName == row.modelName ? own : other) = true;
    }
    return own && other;
}

}  // namespace

int GetModuleId(TServiceContext& ctx, uint32_t& id)
{
    return ReadModuleIdFile(ctx, "OrvikModuleId", id);
}

int GetHModuleId(TServiceContext& ctx, uint32_t& id)
{
    return ReadModuleIdFile(ctx, "OrvikHModuleId", id);
}

int GetRModuleId(TServiceContext& ctx, uint32_t& id)
{
    return ReadModuleIdFile(ctx, "OrvikRModuleId", id);
}

int GetMModuleId(TServiceContext& ctx, uint32_t& id)
{
    return ReadModuleIdFile(ctx, "OrvikMModuleId", id);
}

int GetBoardDependent(TServiceContext& ctx, boarddependent_binary_data& out)
{
    out.module_id.assign(4, 0);
    out.board_id.assign(6, 0);
    out.byte_10.assign(1, 0);
    out.bytes_11_15.assign(5, 0);
    const int r = ReadFixedFile(ctx, "BoardDependent", 16);
    if (r != 0)
        return r;
    const std::vector<uint8_t>& buf = ctx.TransferBuffer();
    std::copy(buf.begin(), buf.begin() + 4, out.module_id.begin());
    std::copy(buf.begin() + 4, buf.begin() + 10, out.board_id.begin());
    out.byte_10[0] = buf[10];
    std::copy(buf.begin() + 11, buf.end(), out.bytes_11_15.begin());
    return 0;
}

bool UsesModuleIdRule(int modelCode)
{
    return std::find(kModuleIdRuleCodes.begin(), kModuleIdRuleCodes.end(), modelCode) != kModuleIdRuleCodes.end();
}

bool ModuleIdMatchesModel(uint32_t moduleId, const std::string& modelName, int modelCode)
{
    TMachineTypeRecord table;
    const uint32_t masked = moduleId & kModuleIdMask;
    if (UsesModuleIdRule(modelCode))
        return table.GetModuleIdByName(modelName) == masked;
    const std::string linked = table.GetNameByModuleId(moduleId, 1);
    if (linked.starts_with("OQ") || linked.starts_with("CZ") || linked.starts_with("GV")) {
        if (modelName.size() >= 2 && modelName.compare(0, 2, linked, 0, 2) == 0)
            return true;
    } else if (linked == modelName) {
        return true;
    }
    // A board that several models share names only the first of them: the
    // others are recognised by the board itself.
    return SharesMainBoard(modelName, masked);
}

int CheckPrinterModel(TServiceContext& ctx)
{
    TServiceHost& host = ctx.Host();
    TProcessNotice notice(host, PROCESS_MODEL_CHECK);
    const int r = ctx.QuietTransfer("OrvikModuleId", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    const std::vector<uint8_t>& buf = ctx.TransferBuffer();
    int result = 1;
    if (r == TR_FAILED || r == TR_BUSY) {
        ShowMessageById(TTL_PACK_COMM_ERROR, MSGBOX_PACK_COMM_ERR, MB_OK | MB_ICONERROR);
    } else if (r == TR_REFUSED) {
        ShowMessageById(TTL_PACK_COMM_ERROR, MSGBOX_RFN_NONSPT_ERR, MB_OK | MB_ICONERROR);
    } else if (buf.size() != 4 || AllBytesEqual(buf, 0)) {
        ShowMessageBox(kModuleIdSizeError, kDataErrorCaption, MB_OK | MB_ICONERROR);
    } else {
        ctx.PrinterModuleId = ReadBe32(buf.data());
        if (ModuleIdMatchesModel(ctx.PrinterModuleId, ctx.SelectedModelName(), ctx.SelectedModelCode())) {
            result = 0;
        } else if (ctx.UnknownSelected()) {
            if (ShowMessageById(TTL_PRINTER_TYPE_CONF, MSGBOX_SELECT_MODEL_PRN_DIFF_CONT,
                                MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
                result = 0;
        } else {
            notice.End();
            const std::string text =
                GetMessageText(MSGBOX_TRY_AUTO_MODEL_SEL) + "\n\n" + GetMessageText(MSGBOX_CNFG_MAIN_INFO_CLEAR);
            if (ShowMessageBox(text, GetMessageText(TTL_PRINTER_TYPE_CONF), MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
                host.StartPrinterLink();
            return 1;
        }
    }
    return result;
}
