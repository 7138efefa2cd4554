// The user types of model family 60 (model codes 60, 68, 70 and 71): the
// first lines of family 41, then by model group the media thickness (models
// 68 and 71 in micrometres), media initial, width, pass wait and, for 60 and
// 70, rigid or roll media, edges, low speed and the added Y layer (for 68 and
// 71 on a six-colour printer only). Inside the menu setup (list mode 0) the
// block ends with the two user-type commands.
#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeFamily41.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily60 {

using V = TUserTypeValue;

constexpr int kColorRecord = 10064;  // 4 bytes; 6: the added Y layer on models 68 and 71

enum : uint32_t {
    kGroup6070 = 1u << 0,
    kGroup6871 = 1u << 1,
    kAddYLayer = 1u << 2,
    kCommands = 1u << 3,  // list mode 0: "User Copy" and "Initial"
};

const TUserTypeLine kLines[] = {
    {0, "Thickness      = ", V::HundredthsMm, 31500, 4, {}, kGroup6070},
    {0, "Thickness      = ", V::Micrometres, 31500, 2, {}, kGroup6871},
    {0, "Thick Adjust   = ", V::SignedHundredthsMm, 31550, 4, {}, kGroup6070},
    {0, "Media Initial", V::None, 0, 0, {}, kGroup6070},
    {1, "Height         = ", V::Option, 31600, 1, OffOnNames, kGroup6070},
    {1, "Media          = ", V::Option, 31650, 1, MediaInitialNames, kGroup6070},
    {0, "Media Initial  = ", V::Option, 31650, 1, MediaInitialNames, kGroup6871},
    {0, "Media Width    = ", V::Millimetres, 31700, 4},
    {0, "Pass Wait      = ", V::TenthsSeconds, 31750, 1},
    {0, "Rigid/Roll     = ", V::Option, 31800, 1, RigidRollNames, kGroup6070},
    {0, "Show Edges     = ", V::Option, 32300, 1, ShowEdgesNames, kGroup6070},
    {0, "Low Speed      = ", V::LowSpeed, 32200, 2, {}, kGroup6070},
    {0, "Add Y Layer    = ", V::Option, 32350, 1, OffOnNames, kAddYLayer},
    {0, "User Copy", V::None, 0, 0, {}, kCommands},
    {0, "Initial", V::None, 0, 0, {}, kCommands},
    {kPlainLine, ""},
};

const std::span<const TUserTypeLine> kTables[] = {Family41LeadLines(), kLines};

}  // namespace UserTypeFamily60

void ListUpUserTypeFamily60(TSetupListFrame& page, int modelCode, int index, int listMode, TSetupLineSink& memo)
{
    using namespace UserTypeFamily60;
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    if (modelCode == 60 || modelCode == 70)
        writer.Open |= kGroup6070 | kAddYLayer;
    if (modelCode == 68 || modelCode == 71) {
        writer.Open |= kGroup6871;
        if (frame.ReadMenuDecimal(kColorRecord, 4) == "6")
            writer.Open |= kAddYLayer;
    }
    if (listMode == 0)
        writer.Open |= kCommands;
    writer.Write(UserTypeFamily60Tables());
}

TUserTypeTables UserTypeFamily60Tables()
{
    return UserTypeFamily60::kTables;
}
