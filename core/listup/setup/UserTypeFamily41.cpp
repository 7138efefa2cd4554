// The user types of model family 41 (model codes 41, 46, 69 and 72): name,
// print mode with effect, the paper-feed adjustment, vacuum fan, media
// thickness, media detection, width, pass wait and rigid or roll media.
// Model 46 adds the edge display from firmware 1.03 and, on a five-colour
// printer, the added Y layer from 1.04.
#include "listup/setup/UserTypeFamily41.h"

#include "listup/setup/SetupBuilders.h"
#include "listup/setup/UserTypeTables.h"

namespace UserTypeFamily41 {

using V = TUserTypeValue;

const char* const kPrintModes[] = {"Quality 1",  "Quality 2", "Quality 3", "Quality 4", "Graphics 1",
                                   "Graphics 2", "Banner 1",  "Banner 2",  "Banner 3",  "Banner 4"};
const char* const kEffects[] = {"None",          "Wave",          "Fog",        "Fine&Fuzz",  "Fine&Fog",    "Fine&Wave",
                                "A-S.Fine&Wave", "B-S.Fine&Wave", "u-Plait UV", "u-Plait Ex", "u-Plait UVEx"};
const char* const kVacuumFan[] = {"High", "Middle", "Low", "Off"};
const char* const kMediaDetection[] = {"Off", "ALL", "Top&Width", "Width"};
const char* const kRigidRoll[] = {"Rigid", "Roll"};
const char* const kShowEdges[] = {"Off", "Step", "Auto"};

constexpr int kEdgesModel = 46;
constexpr int kEdgesFirmware = 103;
constexpr int kAddYLayerFirmware = 104;
constexpr int kColorRecord = 97;  // 4 bytes; 1: five colours

enum : uint32_t {
    kShowEdgesLines = 1u << 0,  // model 46 from firmware 1.03: show edges, then "Initial"
    kAddYLayer = 1u << 1,       // and from 1.04 with five colours: add Y layer
    kInitialOnly = 1u << 2,     // every other case: "Initial"
};

const TUserTypeLine kLeadLines[] = {
    {kPlainLine, "User                 = ", V::Text, 31000, 11},
    {0, "Print Mode     = ", V::PrintModeEffect, 31050, 1, kPrintModes, 0, {31100, kEffects}},
    {0, "Adjust Print"},
    {0, "PF Adjust"},
    {1, "Initial Adj.Print"},
    {1, "Initial Adjust = ", V::InitialAdjust, 31200, 2, {}, 0, {31150}},
    {1, "Confirm Adj.Print"},
    {1, "Micro Adj.Print"},
    {1, "Micro Adjust   = ", V::MicroPercent, 31250, 2},
    {0, "Vacuum Fan     = ", V::Option, 31450, 1, kVacuumFan},
};

const TUserTypeLine kLines[] = {
    {0, "Thickness      = ", V::HundredthsMm, 31500, 4},
    {0, "Thick Adjust   = ", V::SignedHundredthsMm, 31550, 4},
    {0, "Media Initial"},
    {1, "Height         = ", V::Option, 31600, 1, OffOnNames},
    {1, "Media          = ", V::Option, 31650, 1, kMediaDetection},
    {0, "Media Width    = ", V::Millimetres, 31700, 4},
    {0, "Pass Wait      = ", V::TenthsSeconds, 31750, 1},
    {0, "Rigid/Roll     = ", V::Option, 31800, 1, kRigidRoll},
    {0, "Show Edges     = ", V::Option, 31850, 1, kShowEdges, kShowEdgesLines},
    {0, "Initial", V::None, 0, 0, {}, kShowEdgesLines},
    {0, "Add Y Layer    = ", V::Option, 32350, 1, OffOnNames, kAddYLayer},
    {0, "Initial", V::None, 0, 0, {}, kInitialOnly},
};

const std::span<const TUserTypeLine> kTables[] = {kLeadLines, kLines};

}  // namespace UserTypeFamily41

const TOptionList RigidRollNames{UserTypeFamily41::kRigidRoll};
const TOptionList ShowEdgesNames{UserTypeFamily41::kShowEdges};

std::span<const TUserTypeLine> Family41LeadLines()
{
    return UserTypeFamily41::kLeadLines;
}

void ListUpUserTypeFamily41(TSetupListFrame& page, int modelCode, int index, TSetupLineSink& memo)
{
    using namespace UserTypeFamily41;
    const TSetupBuilderFrame frame(page);
    TUserTypeLineWriter writer(frame, index, memo);
    const int firmware = frame.FirmwareNumber();
    if (modelCode == kEdgesModel && firmware >= kEdgesFirmware) {
        writer.Open |= kShowEdgesLines;
        if (firmware >= kAddYLayerFirmware && frame.ReadMenuDecimal(kColorRecord, 4) == "1")
            writer.Open |= kAddYLayer;
    } else {
        writer.Open |= kInitialOnly;
    }
    writer.Write(UserTypeFamily41Tables());
}

TUserTypeTables UserTypeFamily41Tables()
{
    return UserTypeFamily41::kTables;
}
