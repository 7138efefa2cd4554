// The records that a model's builders read at a second size, besides the size
// the record tables name them at (ListUpRecords.h): the sample printer holds
// them at the size its model reads them (SampleRecords.h). The benchmarks'
// images hold one record per ID, at the tables' size, so these rows stand
// here, grouped as the tables'.
#include "SampleFills.h"
#include "SampleRecords.h"

namespace {

// The thickness adjustment of model code 24, one byte of tenths of a millimetre.
constexpr TSampleFill ThicknessTenths = Cycle<0, 2, 3>;
// The black ink of series 21, in picolitres.
constexpr TSampleFill BlackInk = Cycle<520 * kPicolitres>;

}  // namespace

const std::vector<TListUpRecord>& SecondSizeRecords()
{
    static const std::vector<TListUpRecord> table = {
        // ListUpUserTypeDefault: the thickness adjustment of the thirty user
        // types (4 bytes for model codes 25 and 26).
        {"ListUpUserTypeDefault", 32250, 1, 30, 1, nullptr, ThicknessTenths},

        // ListUpUserTypeFamily60: the media thickness of model codes 68 and
        // 71, in micrometres (4 bytes of hundredths of a millimetre for 60 and 70).
        {"ListUpUserTypeFamily60", 31500, 2, 30, 1, nullptr, Thickness},

        // ListUpMenuSeries20: the ink status of series 21 reads its black ink
        // from record 400, which the other series read as the main firmware's
        // text (6 bytes).
        {"ListUpMenuSeries20", 400, 8, 1, 1, nullptr, BlackInk},
    };
    return table;
}
