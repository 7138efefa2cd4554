// Setup listings on arbitrary data: the bytes are read as a parameter image,
// or else as a plain run of records (ID, size, data). Every fourth model of
// the model table (a quarter chosen by the input) runs the series dispatch
// with its own numbers and user types; then every model code - with its
// user-type, head and ink-slot counts and the rotary flag taken from the
// input too - runs the series dispatch, the menu-setup dispatch and the
// user-type dispatch over them. No builder may crash, throw or read past a record.
#include "ModelQuarter.h"
#include "QuietPrompt.h"
#include "RecordRun.h"
#include "listup/setup/SetupBilingualLists.h"
#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupInfoCore.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <cstdlib>
#include <string>

namespace {

uint8_t Byte(const uint8_t* data, size_t size, size_t at)
{
    return at < size ? data[at] : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    static TMemorySettingsStore store;
    static TZUFIniFile settings(store);

    TZUFParamData set;
    set.Image.assign(data, data + size);
    const TZUFParamData::TModelTexts model{"KX-7512", "josL", "OrvikNvm", "QUILN"};
    if (!set.Parse(model))
        set.Records = RecordRun(data, size);

    TModelData numbers;
    numbers.SerialRecordId = std::to_string(Byte(data, size, 0));
    numbers.SerialRecordSize = std::to_string(Byte(data, size, 1));
    numbers.MediaNameCount = static_cast<uint8_t>(Byte(data, size, 2) % 24);
    // Head and ink-slot counts past every real model's too.
    numbers.HeadCount = std::to_string(Byte(data, size, 7) % 20);
    numbers.InkSlotCount = std::to_string(Byte(data, size, 8) % 20);
    numbers.HeadChannelCount = std::to_string(Byte(data, size, 9) % 20);
    uint8_t rotary = Byte(data, size, 3) & 1;
    settings.Language = Byte(data, size, 4) & 1 ? "Japanese" : "English";

    TSetupInfoCore page(settings, set, rotary);
    const TModelData saved = settings.CurrentModel;
    ForQuarterOfModels(settings, size, [&](const std::string& name, int series, bool received) {
        page.ModelName = name;
        page.SetupMemo.Clear();
        page.UserTypeMemo.Clear();
        ListUpSetupBySeries(page, series, received ? SETUP_MODE_RECEIVED : SETUP_MODE_OPENED);
    });
    for (int code = 0; code <= 111; ++code) {
        settings.CurrentModel = numbers;
        settings.CurrentModel.ModelNumber = static_cast<int16_t>(code);
        page.ModelName =
            settings.ModelNameList.empty() ? "-" : settings.ModelNameList[code % settings.ModelNameList.size()];
        page.SetupMemo.Clear();
        page.UserTypeMemo.Clear();
        const int mode = code % 2 ? SETUP_MODE_RECEIVED : SETUP_MODE_OPENED;
        ListUpSetupBySeries(page, code % 26, mode);
        page.ListUpMenuSetup(mode);
        page.ListUpUserType(code, Byte(data, size, 5) % 24, page.UserTypeMemo, rotary != 0);
    }
    settings.CurrentModel = saved;

    // Every shared option list names a value of the input, in both languages.
    const uint8_t value = Byte(data, size, 6);
    for (TOptionList list :
         {CleaningModeNames, OffOnNames, SpittingNames, MediaInitialNames, OutputModeNames, CutMethodNames,
          CutPressureNames, HeadTravelNames, SleepTimerNames, LongSleepTimerNames, RollSelectNames, LanguageNames,
          TemperatureUnitNames, ExhaustFanNames, LengthUnitNames, NozzleSettingNames, NormalNarrowNames,
          CleaningTypeNames, AutoOffNames, HeaderDumpNames, HeaderDumpMixedNames, ShortCleaningTypeNames,
          AutoOnOffNames, SingleHeadNames, NozzleLineNames, LongExhaustFanNames, WhiteMaintenanceNames, HeadHeightNames,
          AccumulatedPrintingNames, ExhaustFanUpperNames, WhiteMaintenanceLightNames, PickList(OffOnBiNames, true),
          PickList(OffOnBiNames, false), HeadCleaningModeNames})
        GetOptionName(list, value);
    for (const TBilingualList* list :
         {&AccumPrintTimeNames, &CleaningStrengthNames, &InkMaintenanceNames, &NozzleSelectNamesAtoD,
          &PanelLanguageNames, &SleepCleaningTimerNames, &HeadTravelBiNames, &HeaderDumpBiNames, &SpittingBiNames,
          &AutoCleaningNames, &NozzleSelectNames, &SleepCleaningTypeNames, &PlugSlotLabels,
          &OutputModeBiNames, &NormalNarrowBiNames, &CutMethodBiNames, &CutPressureBiNames, &RollSelectBiNames,
          &SingleHeadBiNames, &WhiteMaintenanceBiNames})
        if (list->Japanese.size() != list->English.size() ||
            GetOptionName(list->Japanese, value).empty() != GetOptionName(list->English, value).empty())
            std::abort();
    if (std::string(CountUnitJapanese).empty() || std::string(CountUnitEnglish).empty() ||
        std::string(MinuteUnit).empty() || std::string(MinuteUnitJapanese).empty() ||
        std::string(SecondUnitJapanese).empty() || std::string(SecondUnitEnglish).empty())
        std::abort();
    return 0;
}
