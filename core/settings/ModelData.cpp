#include "settings/ModelData.h"

#include "models/PrinterInfoRecord.h"

TModelData TModelData::FromRow(const TModelDefineRow& row)
{
    auto dec = [](unsigned v) { return std::to_string(v); };
    TModelData d;
    d.OsMagic = "josL";
    d.InitMark = "OrvikNvm";
    d.SystemName = "QUILN";
    d.ColorIndex = row.colorIndex;
    d.HeadChannelCount = dec(row.headChannelCount);
    d.HeadChannelColors = row.headChannelColors ? row.headChannelColors : "";
    d.InkSlotCount = dec(row.inkSlotCount & 0xFFFFu);
    d.InkSlotColors = row.inkSlotColors ? row.inkSlotColors : "";
    d.MainFwImageCheck = row.versionCheckFlag;
    d.HeadCount = dec(row.headCount);
    d.BoardDataKind = static_cast<uint8_t>(row.boardDataKind & 0xFF);
    d.SerialRecordId = dec(row.serialRecordId);
    d.SerialRecordSize = dec(row.serialRecordSize);
    d.ModelCodeRecordId = dec(row.modelCodeRecordId);
    d.ModelCodeRecordSize = dec(row.modelCodeRecordSize);
    d.HeadRankId = dec(row.firstHeadRankRecordId);
    d.HeadRankSize = dec(row.headRankSize);
    d.HeadKind = dec(row.headType);
    d.HeadMask = dec(row.fittedHeadMask);
    d.HeadSlotCount = dec(row.headSlotCount);
    d.HistoryCount = row.historyCount;
    d.HistoryKind = row.historyKind;
    d.ResetMode = row.resetMode;
    d.InkTableNo = row.inkListNumber;
    d.SeriesCode = dec(row.seriesCode);
    d.SpareNumber = dec(row.spareNumber);
    d.MonitorKind = dec(row.monitorKind);
    d.SerialPrefixKind = row.serialPrefixKind;
    d.UserTypeFlag = row.userTypeFlag;
    d.MediaRecordNumber = row.mediaRecordNumber;
    d.MediaNameCount = row.mediaNameCount;
    d.SpareByteA = row.spareByteA;
    d.InkSupplyType = row.inkSupplyType;
    d.HeaterShiftFlag = row.heaterShiftFlag;
    d.ModelCodeRecordFlag = row.modelCodeRecordFlag;
    d.WizardFirmwareFlag = row.wizardFirmwareFlag;
    d.ClockAfterInstallFlag = row.clockAfterInstallFlag;
    d.ModelNumber = static_cast<int8_t>(row.modelNumber);
    return d;
}
