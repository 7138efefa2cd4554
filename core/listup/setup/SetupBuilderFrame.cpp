#include "listup/setup/SetupBuilderFrame.h"

#include "common/BigEndian.h"
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupItemTable.h"
#include "settings/ZufIniFile.h"

TSetupBuilderFrame::TSetupBuilderFrame(TSetupListFrame& page)
    : page_(&page), records_(page.ListingRecords()), japanese_(IsJapaneseLanguage(page.Settings().Language))
{
}

int TSetupBuilderFrame::FirmwareNumber() const
{
    if (!firmwareNumber_)
        firmwareNumber_ = page_->ListingFirmwareNumber(records_);
    return *firmwareNumber_;
}

std::optional<uint64_t> TSetupBuilderFrame::ReadMenuNumber(int id, int size) const
{
    if (size > 8)
        return std::nullopt;
    TBytes bytes;
    if (!records_.FetchParam(id, size, bytes) || bytes.size() > 8)
        return std::nullopt;
    uint64_t value = 0;
    for (uint8_t b : bytes)
        value = (value << 8) | b;
    return value;
}

bool IsRecordedRoll(uint64_t roll)
{
    return roll >= 1 && roll <= 3;
}

std::optional<uint64_t> TSetupBuilderFrame::ReadRollRecord(uint64_t roll, TRollRecordRun run) const
{
    if (!IsRecordedRoll(roll))
        return std::nullopt;
    return ReadMenuNumber(run.First + static_cast<int>(roll) - 1, run.Size);
}

std::optional<int64_t> TSetupBuilderFrame::ReadMenuSigned(int id, int size) const
{
    const auto value = ReadMenuNumber(id, size);
    if (!value)
        return std::nullopt;
    return SignExtend(*value, static_cast<size_t>(size));
}

std::optional<std::string> TSetupBuilderFrame::ReadMenuDecimal(int id, int size) const
{
    const auto value = ReadMenuNumber(id, size);
    if (!value)
        return std::nullopt;
    return std::to_string(*value);
}

std::string TSetupBuilderFrame::OptionText(TOptionList list, int id, int size) const
{
    const auto value = ReadMenuNumber(id, size);
    return value ? GetOptionName(list, *value) : std::string();
}

std::string TSetupBuilderFrame::OptionText(TOptionList list, int id, int size, const std::string& pastList) const
{
    const auto value = ReadMenuNumber(id, size);
    return value ? GetOptionName(list, *value, pastList) : std::string();
}

std::string TSetupBuilderFrame::OptionText(const TBilingualList& list, int id, int size) const
{
    return OptionText(PickList(list, japanese_), id, size);
}

std::string TSetupBuilderFrame::CutMethodText(bool withPressure, bool japanese) const
{
    const auto method = ReadMenuNumber(30508, 1);
    if (!method)
        return {};
    std::string text = GetOptionName(PickList(CutMethodBiNames, japanese), *method);
    if (withPressure)
        if (const auto pressure = ReadMenuNumber(30530, 1))
            text += "(" + std::string(PickText("カット圧  ＝  ", "CutPressure = ", japanese)) +
                    GetOptionName(PickList(CutPressureBiNames, japanese), *pressure) + ")";
    return text;
}

std::string TSetupBuilderFrame::GroupedCount(uint64_t count) const
{
    return ::GroupedCount(count, page_->CountSeparator);
}

std::string TSetupBuilderFrame::CountsSuffix(std::optional<uint64_t> now, std::optional<uint64_t> total,
                                             const std::string& missing) const
{
    return ::CountsSuffix(now, total, page_->CountSeparator, missing);
}

void TSetupBuilderFrame::AddSetupLine(const std::string& text) const
{
    page_->SetupMemo.Add(text);
}

void TSetupBuilderFrame::AddSetupLine(const std::string& prefix, const std::string& label,
                                      const std::string& value) const
{
    page_->SetupMemo.Add(prefix + label + value);
}

void TSetupBuilderFrame::AddCleaningModeLine(int recordId) const
{
    const auto value = ReadMenuNumber(recordId, 1);
    AddSetupLine("Cleaning Mode  : " + (value ? GetOptionName(CleaningModeNames, *value) : std::string("unknown")));
    AddSetupLine("");
}

bool TSetupBuilderFrame::ListCurrentUserType(
    const std::function<void(int userType, TSetupLineSink& memo)>& userTypeBuilder) const
{
    uint32_t id = 0, size = 0;
    std::string label;
    if (!GetSetupItem(0, id, size, label))
        return false;
    if (const auto value = ReadMenuNumber(static_cast<int>(id), static_cast<int>(size)))
        userTypeBuilder(static_cast<int>(*value), page_->SetupMemo);
    return true;
}
