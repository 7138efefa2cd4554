// Log cards on arbitrary data: the bytes are read as a parameter image, or
// else as a plain run of records (ID, size, data), for parameter set 2 and,
// as a report's temporary-backup image, for set 4. Every card is offered and
// listed for a model of the model table (its layout and head count; the
// input picks it), each sortable list is clicked on every column, and both
// exports are written. Nothing may crash, throw or read past a record.
#include "QuietPrompt.h"
#include "RecordRun.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisCore.h"
#include "param/ZufParamData.h"
#include "report/PicsvData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    static TMemorySettingsStore store;
    static TZUFIniFile settings(store);

    TZUFParamData set2, set4;
    set2.Image.assign(data, data + size);
    const TZUFParamData::TModelTexts texts{"KX-7512", "josL", "OrvikNvm", "QUILN"};
    if (!set2.Parse(texts))
        set2.Records = RecordRun(data, size);
    picsv_data_struct report;
    if (size > 0 && (data[0] & 1)) {
        report.tmpprm.image.assign(data + size / 2, data + size);
        set4.Records = RecordRun(report.tmpprm.image.data(), report.tmpprm.image.size());
    }

    const std::vector<std::string>& names = settings.ModelNameList;
    const std::string model = names.empty() || size == 0 ? "-" : names[(size + data[size / 2]) % names.size()];
    const TModelData saved = settings.CurrentModel;
    if (const TModelData* numbers = settings.FindModel(model))
        settings.CurrentModel = *numbers;
    TLogAnalysisCore page(settings, set2, set4);
    page.SetColumnCaptions();
    page.SetLogAnalysisLayout(model);
    page.HrlAnalysisMode = size > 1 && (data[size - 1] & 1);
    page.HrlThousandsSeparator = size > 1 && (data[size - 1] & 2);
    for (int card = 0; card < LOG_CARDS; ++card)
        page.BrowseTargets.push_back(GetMessageText(LogCardNameId(card)));
    page.ListUp(model, report);
    for (int card = 0; card < LOG_CARDS; ++card)
        for (int column = 0; column <= LogCardTable()[static_cast<size_t>(card)].Columns; ++column)
            page.ListViewColumnClick(card, column);
    page.SortWasteTankByDate();
    std::string out;
    page.WriteCards(out, LOG_EXPORT_TEXT);
    page.WriteCards(out, LOG_EXPORT_CSV);
    settings.CurrentModel = saved;
    return 0;
}
