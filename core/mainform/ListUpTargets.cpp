#include "mainform/ListUpTargets.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "settings/ZufIniFile.h"

namespace {

// Preset names of the series-23 models.
const char* const kPresetNamesJapanese[10] = {
    "モノクロトレぺ", "カラートレペ", "普通紙", "コート紙", "フィルム",
    "光沢紙", "ユーザ用紙１", "ユーザ用紙２", "ユーザ用紙３", "ユーザ用紙４",
};
const char* const kPresetNames[10] = {
    "MonoTrac", "Col.Trac", "Plain", "Coat", "Film", "Photo", "User1", "User2", "User3", "User4",
};
constexpr int kSeriesPresets = 23;

}  // namespace

std::string TListUpTarget::Text() const
{
    if (MessageId == 0)
        return FixedText;
    std::string text = GetMessageText(MessageId);
    if (Rotary)
        text += GetMessageText(3);
    return Number != 0 ? FormatText(text, {Number}) : text;
}

TListUpTargets GetListUpTargets(const TZUFIniFile& ini, int seriesCode, const std::string& modelName, bool rotary)
{
    TListUpTargets targets;
    int count = 0;
    if (const auto it = ini.ModelMap.find(modelName); it != ini.ModelMap.end())
        count = it->second.MediaNameCount;
    const bool userTypes = ini.CurrentModel.UserTypeFlag != 0;
    const bool presets = seriesCode == kSeriesPresets;
    targets.SubTabCaptionId = presets ? 510 : userTypes ? 509 : 508;
    const int entryId = userTypes ? 514 : 513;

    targets.Entries.push_back({512, 0, false, {}});
    for (int i = 1; i <= count; ++i) {
        if (presets) {
            // The table keeps at most ten presets for this series; more get numbered entries.
            const auto& names = ini.Language == "Japanese" ? kPresetNamesJapanese : kPresetNames;
            if (i <= 10) {
                targets.Entries.push_back({0, 0, false, names[i - 1]});
                continue;
            }
        }
        targets.Entries.push_back({entryId, i, false, {}});
    }
    if (rotary) {
        targets.Width = 180;
        for (int i = 1; i <= count; ++i)
            targets.Entries.push_back({entryId, i, true, {}});
    }
    return targets;
}
