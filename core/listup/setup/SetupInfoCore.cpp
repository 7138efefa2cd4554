#include "listup/setup/SetupInfoCore.h"

#include "lang/MessageText.h"
#include "listup/AdjustModelNumbers.h"
#include "listup/GenericModelCode.h"
#include "listup/setup/SetupBuilderTable.h"
#include "listup/setup/SetupLineSink.h"
#include "listup/setup/SetupOptionLists.h"
#include "mainform/ListUpTargets.h"
#include "settings/ZufIniFile.h"

#include <cstdio>
#include <string>

namespace SetupInfoCore {

constexpr int kRotaryCaptionId = 3;

std::string NumberedHeader(const char* label, int number)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%2d", label, number);
    return buf;
}

}  // namespace SetupInfoCore

TSetupInfoCore::TSetupInfoCore(TZUFIniFile& settings, TZUFParamData& paramSet2, uint8_t& rotaryUserTypeFlag)
    : TSetupListFrame(settings, paramSet2, rotaryUserTypeFlag), ListUp(ListUpSetupBySeries)
{
}

bool TSetupInfoCore::ListUpMenuSetup(int mode)
{
    const TListing listing(*this);
    // A generic current model whose data names no known model lists with the
    // default builder and no user types; the model map gains no entry.
    const TModelData* listed = ListedModel();
    TAdjustModelNumbers model;
    model.ModelCode = settings_.CurrentModel.ModelNumber;
    int userTypeCount = 0;
    if (listed) {
        model = AdjustModelNumbersOf(*listed);
        userTypeCount = listed->MediaNameCount;
    }
    MenuSetupBuilderOf(model.ModelCode)(*this, model.ModelCode, model.SerialRecordId, model.SerialRecordSize, mode);
    for (int i = 0; i < userTypeCount; ++i)
        ListUpUserType(model.ModelCode, i, UserTypeMemo, false);
    if (rotaryUserTypeFlag_ == 1)
        for (int i = 0; i < userTypeCount; ++i)
            ListUpUserType(model.ModelCode, i, UserTypeMemo, true);
    return true;
}

void TSetupInfoCore::ListUpUserType(int modelCode, int index, TSetupLineSink& memo, bool rotary)
{
    using namespace SetupInfoCore;
    TUserTypeRow row = kDefaultUserTypeRow;
    if (IsGenericModelCode(modelCode)) {
        if (const TModelData* named = settings_.FindModel(ModelName)) {
            modelCode = named->ModelNumber;
            row = UserTypeRowOf(modelCode, rotary);
        }
    } else {
        row = UserTypeRowOf(modelCode, rotary);
    }

    memo.Add(kUserTypeRule);
    switch (row.Header) {
    case TUserTypeHeader::MediaType:
        memo.Add(NumberedHeader("Media Type:", index + 1));
        break;
    case TUserTypeHeader::UserType:
        memo.Add(NumberedHeader("User Type:", index + 1));
        break;
    case TUserTypeHeader::RotaryUserType:
        memo.Add(NumberedHeader("User Type:", index + 1) + GetMessageText(kRotaryCaptionId));
        break;
    case TUserTypeHeader::MediaName: {
        memo.Add(std::string(PickText("種類：", "Media:", IsJapaneseLanguage(settings_.Language))) + Series23MediaName(settings_.Language, index));
        break;
    }
    }
    memo.Add(kUserTypeRule);
    row.Builder(*this, modelCode, index, memo);
    memo.Add("");
}

void TSetupInfoCore::ListUpUserTypeTarget(const TListUpTargets& targets, int k)
{
    const TListing listing(*this);
    UserTypeMemo.Clear();
    if (k < 0 || static_cast<size_t>(k) >= targets.Entries.size())
        return;
    const int modelCode = settings_.CurrentModel.ModelNumber;
    // The entries after the first: one per user type, then (with rotary) one per rotary user type.
    int normalCount = 0;
    for (size_t i = 1; i < targets.Entries.size(); ++i)
        if (!targets.Entries[i].Rotary)
            ++normalCount;
    if (k == 0) {
        for (int i = 0; i < normalCount; ++i)
            ListUpUserType(modelCode, i, UserTypeMemo, false);
        if (rotaryUserTypeFlag_ == 1)
            for (int i = 0; i < normalCount; ++i)
                ListUpUserType(modelCode, i, UserTypeMemo, true);
        return;
    }
    const bool rotary = targets.Entries[static_cast<size_t>(k)].Rotary;
    ListUpUserType(modelCode, rotary ? k - 1 - normalCount : k - 1, UserTypeMemo, rotary);
}
