#include "services/ServiceContext.h"

#include "common/PcHelpers.h"
#include "firmware/FwInstallFunction.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/PrinterInfoRecord.h"
#include "param/IntText.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "transport/CommJob.h"
#include "ui/UserPrompt.h"

namespace {

TServiceHost& NoHost()
{
    static TServiceHost none;
    return none;
}

}  // namespace

int ShowMessageById(int captionId, int textId, unsigned flags)
{
    return ShowMessageBox(GetMessageText(textId), GetMessageText(captionId), flags);
}

std::string BackupFailedText(const std::string& actionTag, const std::string& fileFailure)
{
    return WithFileFailure(FormatText(GetMessageText(MSGBOX_PINFOBU_BKUP_FAIL), {actionTag}), fileFailure);
}

uint32_t ModelNumberText(const std::string& text)
{
    int32_t value = 0;
    if (!TryStrToInt(text, value) || value < 0)
        return 0;
    return static_cast<uint32_t>(value);
}

TServiceContext::TServiceContext(TTransferRoutine& transfer, TTransferContext& comm, TZUFIniFile& settings,
                                 TZUFParamData& paramSet2, TServiceHost* host)
    : Transfer(transfer), Comm(comm), Settings(settings), ParamSet2(paramSet2), HostPtr(host)
{
    Comm.BindBuffer(TJobBuffer::ParamSet2, &ParamSet2.Image);
}

int TServiceContext::TransferFile(const std::string& fileName, int progressMessageId, int job)
{
    return Transfer.TransferFile(false, fileName, progressMessageId, job);
}

int TServiceContext::QuietTransfer(const std::string& fileName, int progressMessageId, int job)
{
    Comm.ShowTransferErrors = 0;
    return TransferFile(fileName, progressMessageId, job);
}

int TServiceContext::ReadInstIq(instiq_entry_data& entry)
{
    const int r = QuietTransfer("inst.iq", COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_GET);
    if (r != TR_DONE)
        return r;
    return TFwInstallFunction::ParseInstIq(TransferBuffer(), entry);
}

std::vector<uint8_t>& TServiceContext::TransferBuffer()
{
    return Comm.Buffer(TJobBuffer::Transfer);
}

TServiceHost& TServiceContext::Host()
{
    return HostPtr ? *HostPtr : NoHost();
}

const std::string& TServiceContext::SelectedModelName() const
{
    return Settings.CurrentModelName;
}

int TServiceContext::SelectedModelCode() const
{
    return Settings.CurrentModel.ModelNumber;
}

bool TServiceContext::UnknownSelected() const
{
    return SelectedModelCode() == kModelNumberUnknown;
}

TZUFParamData::TModelTexts TServiceContext::SelectedModelTexts() const
{
    const TModelData& m = Settings.CurrentModel;
    return {Settings.CurrentModelName, m.OsMagic, m.InitMark, m.SystemName};
}

void TServiceContext::SerialRecordOf(const std::string& modelName, uint16_t& id, uint32_t& size)
{
    // A model the map lacks has no serial-number record.
    const TModelData* m = Settings.FindModel(modelName);
    id = m ? static_cast<uint16_t>(ModelNumberText(m->SerialRecordId)) : 0;
    size = m ? ModelNumberText(m->SerialRecordSize) : 0;
}

void TServiceContext::SelectedSerialRecord(uint16_t& id, uint32_t& size) const
{
    id = static_cast<uint16_t>(ModelNumberText(Settings.CurrentModel.SerialRecordId));
    size = ModelNumberText(Settings.CurrentModel.SerialRecordSize);
}

uint16_t TServiceContext::SelectedModelCodeRecord() const
{
    return static_cast<uint16_t>(ModelNumberText(Settings.CurrentModel.ModelCodeRecordId));
}

void TServiceContext::SetHeaderLabels(const std::string& serial, const std::string& fwVersion)
{
    SerialLabel = serial;
    FwVerLabel = fwVersion;
    Host().HeaderChanged();
}

void TServiceContext::TakeWrittenSerial(const std::string& serial)
{
    PrinterSerial = serial;
    SetHeaderLabels(serial, FwVerLabel);
}

void TServiceContext::ForgetLinkedPrinter()
{
    PrinterSerial.clear();
    PrinterMachineType = 0;
    PrinterInkKind = 0;
    SetHeaderLabels("-", "-");
}
