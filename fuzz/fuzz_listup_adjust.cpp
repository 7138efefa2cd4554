// Adjustment listings on arbitrary data: the bytes are read as a parameter
// image, or else as a plain run of records (ID, size, data). Every fourth
// model of the model table (a quarter chosen by the input) lists from them
// through the series dispatch with its own numbers, so head rows and column
// rows read records; then every model code and each series builder lists
// with model numbers taken from the input. No builder may crash, throw or
// read past a record.
#include "ModelQuarter.h"
#include "QuietPrompt.h"
#include "RecordRun.h"
#include "listup/adjust/AdjustDispatch.h"
#include "listup/adjust/AdjustParamCore.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <string>

namespace {

std::string Number(const uint8_t* data, size_t size, size_t at)
{
    return at < size ? std::to_string(data[at]) : std::string();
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

    TAdjustParamCore page(settings, set);
    const TModelData saved = settings.CurrentModel;
    ForQuarterOfModels(settings, size, [&](const std::string& name, int series, bool received) {
        page.ModelName = name;
        page.Memo.Clear();
        ListUpBySeries(page, series, received ? ADJUST_MODE_RECEIVED : ADJUST_MODE_OPENED);
    });

    TModelData numbers;
    numbers.SerialRecordId = Number(data, size, 0);
    numbers.SerialRecordSize = Number(data, size, 1);
    numbers.InkSlotCount = Number(data, size, 2);
    numbers.HeadChannelCount = Number(data, size, 2);
    numbers.HeadCount = Number(data, size, 3);
    numbers.HeadMask = Number(data, size, 4);
    numbers.HeadRankId = Number(data, size, 5);
    numbers.HeadRankSize = Number(data, size, 6);
    numbers.HeadKind = Number(data, size, 7);

    for (int code = 0; code <= 111; ++code) {
        settings.CurrentModel = numbers;
        settings.CurrentModel.ModelNumber = static_cast<int16_t>(code);
        page.ModelName = settings.ModelNameList.empty() ? "-" : settings.ModelNameList[code % settings.ModelNameList.size()];
        page.Memo.Clear();
        ListUpByModelCode(page, code % 2 ? ADJUST_MODE_RECEIVED : ADJUST_MODE_OPENED);
    }
    // The series builders with the input's numbers, column counts beyond their label tables included.
    for (int series = 20; series <= 23; ++series) {
        settings.CurrentModel = numbers;
        settings.CurrentModel.ModelNumber = static_cast<int16_t>(70 + series);
        page.Memo.Clear();
        ListUpBySeries(page, series, series % 2 ? ADJUST_MODE_RECEIVED : ADJUST_MODE_OPENED);
    }
    settings.CurrentModel = saved;
    return 0;
}
