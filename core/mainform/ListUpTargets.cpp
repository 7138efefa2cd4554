#include "mainform/ListUpTargets.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "settings/ZufIniFile.h"

namespace {

// Series23MediaNames: the preset names of the series-23 models, by user type.
const char* const kPresetNamesJapanese[SERIES23_MEDIA_NAME_COUNT] = {
    "モノクロトレぺ", "カラートレペ", "普通紙", "コート紙", "フィルム",
    "光沢紙", "ユーザ用紙１", "ユーザ用紙２", "ユーザ用紙３", "ユーザ用紙４",
};
const char* const kPresetNames[SERIES23_MEDIA_NAME_COUNT] = {
    "MonoTrac", "Col.Trac", "Plain", "Coat", "Film", "Photo", "User1", "User2", "User3", "User4",
};
constexpr int kSeriesPresets = 23;

}  // namespace

std::string Series23MediaName(const std::string& language, int index)
{
    if (index < 0 || index >= SERIES23_MEDIA_NAME_COUNT)
        return {};
    return language == "Japanese" ? kPresetNamesJapanese[index] : kPresetNames[index];
}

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
            if (i <= SERIES23_MEDIA_NAME_COUNT) {
                targets.Entries.push_back({0, 0, false, Series23MediaName(ini.Language, i - 1)});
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
