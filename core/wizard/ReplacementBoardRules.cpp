#include "wizard/ReplacementBoardRules.h"

#include "wizard/BoardRepWizardMessages.h"

#include "common/PcHelpers.h"
#include "firmware/FwVersion.h"
#include "models/MachineTypeRecord.h"

#include <algorithm>
#include <array>

namespace {

// The models whose images may carry the high variant digit 1.
constexpr std::array<const char*, 4> kVariantOneModels = {"KX-7515K", "KX-7515KC", "KX-7533BQ", "KX-8533BQ"};
// A board of this group takes the main firmware of this model as well.
constexpr uint8_t kSharedBoardGroup = 29;
constexpr const char* kSharedBoardModel = "IWL-7563CG-F4";

}  // namespace

bool WizardVersionNumber(const std::string& text, bool withSeparator, int& number)
{
    std::string digits = text;
    if (withSeparator && digits.size() >= 2)
        digits.erase(1, 1);
    TFwVersion version;
    if (!ParseFwVersion(digits, version))
        return false;
    number = version.number;
    return true;
}

TBoardFit DecideBoardFit(uint32_t expectedId, uint32_t boardId)
{
    const uint32_t expected = expectedId & kModuleIdMask;
    const uint32_t board = boardId & kModuleIdMask;
    if (expected == board)
        return TBoardFit::SameModel;
    const TMachineTypeRecord types;
    const uint8_t boardGroup = types.GetBoardGroup(board);
    if (types.GetBoardGroup(expected) == boardGroup)
        return TBoardFit::SameGroup;
    if (expected == (types.GetModuleIdByName(kSharedBoardModel) & kModuleIdMask) && boardGroup == kSharedBoardGroup)
        return TBoardFit::SameGroup;
    return TBoardFit::OtherGroup;
}

int MinimumImageVariant(const std::string& modelName)
{
    const bool one = std::any_of(kVariantOneModels.begin(), kVariantOneModels.end(),
                                 [&](const char* m) { return modelName == m; });
    return one ? 1 : 2;
}

std::vector<TFwImageQuestion> FwImageQuestions(const TFwImageCheckInput& in)
{
    std::vector<TFwImageQuestion> questions;
    if (in.ModelChecksImage && in.ImageKind == 1)
        questions.push_back({MSGBOX_BDREPWZ_NOJFL2_CONT_CONF, {}});
    if ((in.ModelId & kModuleIdMask) != (in.ImageId & kModuleIdMask))
        questions.push_back({MSGBOX_WYKMDL_MFW_INCOMP_CONT, {}});
    uint8_t imageHigh = 0, imageLow = 0;
    SplitModuleIdVariant(in.ImageId, imageHigh, imageLow);
    const int minimum = MinimumImageVariant(in.ModelName);
    if (imageHigh < minimum)
        questions.push_back({MSGBOX_BDREPWZ_FWBDREV_OLD_CONT, {imageHigh, minimum}});
    if (in.BoardBlank)
        return questions;
    if (!in.InstallForced && (in.BoardId & kModuleIdMask) != (in.ImageId & kModuleIdMask))
        questions.push_back({MSGBOX_BDREPWZ_AB_MFW_INCOMP_CONT, {}});
    uint8_t boardHigh = 0, boardLow = 0;
    SplitModuleIdVariant(in.BoardId, boardHigh, boardLow);
    if (boardHigh > imageHigh)
        questions.push_back({MSGBOX_BDREPWZ_FWBDREV_SWBDOLD_CONT, {imageHigh, boardHigh}});
    return questions;
}
