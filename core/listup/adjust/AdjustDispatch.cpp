/*
 * Routes an adjustment listing in two stages: the series picks a series builder or the model-code
 * stage, which searches the family table and falls back to the default builder. The chosen
 * builder's result is returned unchanged, so false can come from either stage or from the builder.
 * No state is kept between calls.
 */
#include "listup/adjust/AdjustDispatch.h"

#include "listup/AdjustModelNumbers.h"
#include "listup/adjust/AdjustFamilies.h"
#include "settings/ModelData.h"

#include <algorithm>
#include <initializer_list>

namespace AdjustDispatch {

struct TFamilyRow {
    TAdjustBuilder Builder;
    // The number lists live as long as the static table; a copy of this member would not extend
    // them.
    std::initializer_list<int> Codes;
};

// The model families and their model codes; every other code lists with the default builder.
const TFamilyRow kFamilies[] = {
    {ListUpFamily1, {1, 3, 4, 5, 7, 8, 10, 11, 87}},
    {ListUpFamily2, {2, 32, 33, 40, 43, 50, 54, 55, 56, 57, 67}},
    {ListUpFamily6, {6, 12, 37, 38, 42, 44, 45, 49, 52, 58, 59, 63, 80, 82, 83, 84}},
    {ListUpFamily9, {9}},
    {ListUpFamily13, {13, 14, 47, 48, 51, 53, 65, 66, 88}},
    {ListUpFamily15, {15}},
    {ListUpFamily16, {16}},
    {ListUpFamily17, {17, 89}},
    {ListUpFamily41, {41, 46, 69, 72}},
    {ListUpFamily60, {60, 70}},
    {ListUpFamily64, {64, 81, 85}},
    {ListUpFamily68, {68, 71}},
    {ListUpFamily86, {86}},
};

}  // namespace AdjustDispatch

TAdjustBuilder AdjustBuilderOf(int modelCode)
{
    // The first match wins, so a code belongs in one row only: 66 gives ListUpFamily13, while 18
    // matches none.
    for (const AdjustDispatch::TFamilyRow& row : AdjustDispatch::kFamilies)
        if (std::find(row.Codes.begin(), row.Codes.end(), modelCode) != row.Codes.end())
            return row.Builder;
    return ListUpDefault;
}

bool ListUpByModelCode(TAdjustListFrame& page, int mode)
{
    const TModelData* listed = page.ListedModel();
    // Without a listed model there are no numbers to dispatch on, so no builder runs.
    if (!listed)
        return false;
    const TAdjustModelNumbers model = AdjustModelNumbersOf(*listed);
    return AdjustBuilderOf(model.ModelCode)(page, model.ModelCode, model.SerialRecordId, model.SerialRecordSize,
                                            mode);
}

bool ListUpBySeries(TAdjustListFrame& page, int seriesCode, int mode)
{
    switch (seriesCode) {
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 12:
    case 15: case 16: case 17: case 18: case 19:
        return ListUpByModelCode(page, mode);
    case 20:
    case 21:
        // Series 20 and 21 share this builder, and mode is dropped here.
        return ListUpSeries20(page);
    case 22:
        return ListUpSeries22(page);
    case 23:
        return ListUpSeries23(page, mode);
    default:
        return false;
    }
}
