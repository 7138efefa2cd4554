#include "listup/setup/SetupBuilderTable.h"

#include "listup/setup/SetupBuilders.h"
#include "listup/setup/SetupLineSink.h"
#include "listup/setup/SetupListFrame.h"

#include <algorithm>
#include <initializer_list>

const char* const kUserTypeRule = "--------------------------------------------------------";
const TUserTypeRow kDefaultUserTypeRow{TUserTypeHeader::MediaType, ListUpUserTypeDefault, UserTypeDefaultTables};

namespace SetupBuilderTable {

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
void UserTypeFamily60List(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo)
{
    ListUpUserTypeFamily60(page, modelCode, index, 1, memo);
}

void UserTypeFamily1List(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo)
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
    {90, 99, {}, TRotaryMatch::Any, {TUserTypeHeader::MediaType, ListUpUserTypeSeries20, UserTypeSeries20Tables}},
    {kRange, 0, {30, 31}, TRotaryMatch::Any, {TUserTypeHeader::MediaType, ListUpUserTypeFamily30, UserTypeFamily30Tables}},
    {kRange, 0, {2, 32, 33, 40, 43, 50, 54, 55, 56, 57, 67}, TRotaryMatch::Any,
     {TUserTypeHeader::UserType, ListUpUserTypeFamily2, UserTypeFamily2Tables}},
    {kRange, 0, {6, 12, 37, 38, 42, 44, 45, 49, 52, 58, 59, 63, 80, 82, 83, 84, 86}, TRotaryMatch::Any,
     {TUserTypeHeader::UserType, ListUpUserTypeFamily6, UserTypeFamily2Tables}},
    {kRange, 0, {41, 46, 69, 72}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily41, UserTypeFamily41Tables}},
    {kRange, 0, {47, 48, 51, 53, 65, 66, 88}, TRotaryMatch::NormalOnly,
     {TUserTypeHeader::UserType, ListUpUserTypeFamily47, UserTypeFamily47Tables}},
    {kRange, 0, {47, 48, 51, 53, 65, 66, 88}, TRotaryMatch::RotaryOnly,
     {TUserTypeHeader::RotaryUserType, ListUpUserTypeFamily47Rotary, UserTypeFamily47RotaryTables}},
    {kRange, 0, {60, 68, 70, 71}, TRotaryMatch::Any, {TUserTypeHeader::UserType, UserTypeFamily60List, UserTypeFamily60Tables}},
    {kRange, 0, {64, 81, 85}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily64, UserTypeFamily64Tables}},
    {kRange, 0, {13, 14}, TRotaryMatch::NormalOnly, {TUserTypeHeader::UserType, ListUpUserTypeFamily13, UserTypeFamily13Tables}},
    {kRange, 0, {13, 14}, TRotaryMatch::RotaryOnly, {TUserTypeHeader::RotaryUserType, ListUpUserTypeFamily13Rotary, UserTypeFamily13RotaryTables}},
    {kRange, 0, {15}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily15, UserTypeFamily15Tables}},
    {kRange, 0, {16}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily16, UserTypeFamily16Tables}},
    {kRange, 0, {1, 3, 7, 8, 10, 11, 17, 87, 89}, TRotaryMatch::Any, {TUserTypeHeader::UserType, UserTypeFamily1List, UserTypeFamily1Tables}},
    {kRange, 0, {9}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily9, UserTypeFamily9Tables}},
    {kRange, 0, {4, 5}, TRotaryMatch::Any, {TUserTypeHeader::UserType, ListUpUserTypeFamily4, UserTypeFamily4Tables}},
    {kRange, 0, {103, 104}, TRotaryMatch::Any, {TUserTypeHeader::MediaName, ListUpUserTypeSeries23}},
};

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

}  // namespace SetupBuilderTable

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
    return kDefaultUserTypeRow;
}

bool ListUpSetupBySeries(TSetupListFrame& page, int seriesCode, int mode)
{
    switch (seriesCode) {
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 12:
    case 15: case 16: case 17: case 18: case 19: case 24:
        return page.ListUpMenuSetup(mode);
    case 20: case 21: case 22: {
        const TSetupListFrame::TListing listing(page);
        return ListUpMenuSeries20(page);
    }
    case 23: {
        const TSetupListFrame::TListing listing(page);
        return ListUpMenuSeries23(page, mode);
    }
    default:
        return false;
    }
}
