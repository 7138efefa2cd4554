#include "listup/setup/SetupBuilderTable.h"

#include "lang/MessageText.h"
#include "listup/DateText.h"
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustParamCore.h"
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupInfoCore.h"
#include "listup/setup/SetupLineSink.h"
#include "listup/setup/SetupOptionLists.h"
#include "mainform/ListUpTargets.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

const char* const kUserTypeRule = "--------------------------------------------------------";

namespace SetupBuilderTable {

constexpr int kRotaryCaptionId = 3;

struct TMenuFamilyRow {
    TMenuSetupBuilder Builder;
    std::initializer_list<int> Codes;
};

// The model families of the menu setup; every other code lists with the default builder.
const TMenuFamilyRow kMenuFamilies[] = {
    {ListUpMenuFamily30, {30, 31}},
    {ListUpMenuFamily2, {2, 32, 33, 40, 43, 50, 54, 55, 56, 57, 67}},
    {ListUpMenuFamily6, {6, 12, 37, 38, 42, 44, 45, 49, 52, 58, 59, 63, 80, 82, 83, 84, 86}},
    {ListUpMenuFamily41, {41, 69, 72}},
    {ListUpMenuFamily46, {46}},
    {ListUpMenuFamily47, {47, 48, 51, 53, 65, 66, 88}},
    {ListUpMenuFamily60, {60, 68, 70, 71}},
    {ListUpMenuFamily64, {64, 81, 85}},
    {ListUpMenuFamily13, {13, 14}},
    {ListUpMenuFamily15, {15}},
    {ListUpMenuFamily16, {16}},
    {ListUpMenuFamily1, {1, 3, 7, 8, 10, 11, 17, 87, 89}},
    {ListUpMenuFamily9, {9}},
    {ListUpMenuFamily4, {4, 5}},
};

// The two builders with an extra argument, as the dispatch calls them.
void UserTypeFamily60List(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo)
{
    ListUpUserTypeFamily60(page, modelCode, index, 1, memo);
}

void UserTypeFamily1List(TSetupInfoCore& page, int modelCode, int index, TSetupLineSink& memo)
{
    ListUpUserTypeFamily1(page, 1, modelCode, index, memo);
}

enum class TRotaryMatch { Any, NormalOnly, RotaryOnly };

struct TUserTypeFamilyRow {
    int FirstCode, LastCode;  // a range, or FirstCode alone with Codes empty
    std::initializer_list<int> Codes;
    TRotaryMatch Rotary;
    TUserTypeRow Row;
};

constexpr int kRange = -1;

// UserTypeFamilyTable: tried in order, the first matching row applies; every
// other code takes the default row.
const TUserTypeFamilyRow kUserTypeFamilies[] = {
    {90, 99, {}, TRotaryMatch::Any, {TUserTypeHeader::MediaType, ListUpUserTypeSeries20}},
    {kRange, 0, {30, 31}, TRotaryMatch::Any, {TUserTypeHeader::MediaType, ListUpUserTypeFamily30}},
    {kRange, 0, {2, 32, 33, 40, 43, 50, 54, 55, 56, 57, 67}, TRotaryMatch::Any,
     {TUserTypeHeader::UserType, ListUpUserTypeFamily2}},
    {kRange, 0, {6, 12, 37, 38, 42, 44, 45, 49, 52, 58, 59, 63, 80, 82, 83, 84, 86}, TRotaryMatch::Any,
     {TUserTypeHeader::UserType, ListUpUserTypeFamily6}},
    {kRange, 0, {41, 46, 69, 72}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily41}},
    {kRange, 0, {47, 48, 51, 53, 65, 66, 88}, TRotaryMatch::NormalOnly,
     {TUserTypeHeader::UserType, ListUpUserTypeFamily47}},
    {kRange, 0, {47, 48, 51, 53, 65, 66, 88}, TRotaryMatch::RotaryOnly,
     {TUserTypeHeader::RotaryUserType, ListUpUserTypeFamily47Rotary}},
    {kRange, 0, {60, 68, 70, 71}, TRotaryMatch::Any, {TUserTypeHeader::UserType, UserTypeFamily60List}},
    {kRange, 0, {64, 81, 85}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily64}},
    {kRange, 0, {13, 14}, TRotaryMatch::NormalOnly, {TUserTypeHeader::UserType, ListUpUserTypeFamily13}},
    {kRange, 0, {13, 14}, TRotaryMatch::RotaryOnly, {TUserTypeHeader::RotaryUserType, ListUpUserTypeFamily13Rotary}},
    {kRange, 0, {15}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily15}},
    {kRange, 0, {16}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily16}},
    {kRange, 0, {1, 3, 7, 8, 10, 11, 17, 87, 89}, TRotaryMatch::Any, {TUserTypeHeader::UserType, UserTypeFamily1List}},
    {kRange, 0, {9}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily9}},
    {kRange, 0, {4, 5}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily4}},
    {kRange, 0, {103, 104}, TRotaryMatch::Any, {TUserTypeHeader::MediaName, ListUpUserTypeSeries23}},
};
const TUserTypeRow kDefaultUserTypeRow{TUserTypeHeader::MediaType, ListUpUserTypeDefault};

bool Matches(const TUserTypeFamilyRow& row, int modelCode, bool rotary)
{
    if (row.Rotary == TRotaryMatch::NormalOnly && rotary)
        return false;
    if (row.Rotary == TRotaryMatch::RotaryOnly && !rotary)
        return false;
    if (row.FirstCode != kRange)
        return modelCode >= row.FirstCode && modelCode <= row.LastCode;
    return std::find(row.Codes.begin(), row.Codes.end(), modelCode) != row.Codes.end();
}

std::string NumberedHeader(const char* label, int number)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%2d", label, number);
    return buf;
}

}  // namespace SetupBuilderTable

TSetupInfoCore::TSetupInfoCore(TZUFIniFile& settings, TZUFParamData& paramSet2, uint8_t& rotaryUserTypeFlag)
    : ListUp(ListUpSetupBySeries), CountSeparator(SystemCountSeparator()), settings_(settings), paramSet2_(paramSet2),
      rotaryUserTypeFlag_(rotaryUserTypeFlag)
{
}

TMenuSetupBuilder MenuSetupBuilderOf(int modelCode)
{
    for (const SetupBuilderTable::TMenuFamilyRow& row : SetupBuilderTable::kMenuFamilies)
        if (std::find(row.Codes.begin(), row.Codes.end(), modelCode) != row.Codes.end())
            return row.Builder;
    return ListUpMenuDefault;
}

TUserTypeRow UserTypeRowOf(int modelCode, bool rotary)
{
    for (const SetupBuilderTable::TUserTypeFamilyRow& row : SetupBuilderTable::kUserTypeFamilies)
        if (SetupBuilderTable::Matches(row, modelCode, rotary))
            return row.Row;
    return SetupBuilderTable::kDefaultUserTypeRow;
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
    using namespace SetupBuilderTable;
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

bool ListUpSetupBySeries(TSetupInfoCore& page, int seriesCode, int mode)
{
    switch (seriesCode) {
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 12:
    case 15: case 16: case 17: case 18: case 19: case 24:
        return page.ListUpMenuSetup(mode);
    case 20: case 21: case 22: {
        const TSetupInfoCore::TListing listing(page);
        return ListUpMenuSeries20(page);
    }
    case 23: {
        const TSetupInfoCore::TListing listing(page);
        return ListUpMenuSeries23(page, mode);
    }
    default:
        return false;
    }
}
