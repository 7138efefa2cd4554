#include "listup/ActionTag.h"

#include "lang/MessageText.h"
#include "listup/FixedTexts.h"

#include <algorithm>
#include <iterator>

namespace ActionTag {

struct TActionTagRow {
    const char* tag;
    int messageId;
};

// Tag, message ID of its caption.
constexpr TActionTagRow kActionTags[] = {
    {"WYK_AC_000", 84},   // MAIN_BUTTON_PRNINF_BKUP_CAP
    {"WYK_AC_001", 59},   // MAIN_BUTTON_DATE_ISTL_CAP
    {"WYK_AC_002", 63},   // MAIN_BUTTON_MEDIA_EDIT_CAP
    {"WYK_AC_003", 68},   // MAIN_BUTTON_HST_RECV_CAP
    {"WYK_AC_004", 75},   // MAIN_BUTTON_RIPPLE_RECV_CAP
    {"WYK_AC_005", 54},   // MAIN_BUTTON_FIRM_ISTL_CAP
    {"WYK_AC_006", 55},   // MAIN_BUTTON_SBCN_ISTL_CAP
    {"WYK_AC_007", 56},   // MAIN_BUTTON_RX210_ISTL_CAP
    {"WYK_AC_008", 61},   // MAIN_BUTTON_PRM_RECV_CAP
    {"WYK_AC_009", 62},   // MAIN_BUTTON_PRM_SEND_CAP
    {"WYK_AC_012", 74},   // MAIN_BUTTON_BDREP_WIZ_CAP
    {"WYK_AC_013", 71},   // MAIN_BUTTON_DIAG_MODE_CAP
    {"WYK_AC_016", 76},   // MAIN_BUTTON_SERIAL_ETRY_CAP
    {"WYK_AC_017", 60},   // MAIN_BUTTON_HDRNK_ETRY_CAP
    {"WYK_AC_018", 78},   // MAIN_BUTTON_NVRAM_INIT_CAP
    {"WYK_AC_019", 79},   // MAIN_BUTTON_BTCD_ISTL_CAP
    {"WYK_AC_020", 80},   // MAIN_BUTTON_BTCD_ERSE_CAP
    {"WYK_AC_021", 81},   // MAIN_BUTTON_SUIF_TEXT_CAP
    {"WYK_AC_022", 91},   // MAIN_BUTTON_GT_GLPM_OBT_CAP
    {"WYK_AC_024", 84},   // MAIN_BUTTON_PRNINF_BKUP_CAP
    {"WYK_AC_025", 93},   // MAIN_BUTTON_PRNTINFO_RECV_CAP
    {"WYK_AC_026", 95},   // MAIN_BUTTON_EXIT_CAP
    {"WYK_AC_027", 1391}, // TTL_AUTO_MODEL_SEL
    {"WYK_AC_028", 57},   // MAIN_BUTTON_MLCN_ISTL_CAP
    {"WYK_AC_029", 58},   // MAIN_BUTTON_LCN_ISTL_CAP
};

}  // namespace ActionTag

std::string GetActionTagText(const std::string& tag)
{
    if (tag.empty())
        return kTextUnknown;
    for (const auto& row : ActionTag::kActionTags)
        if (tag == row.tag)
            return GetMessageText(row.messageId);
    return tag;
}

std::string ActionTagRowText(const std::string& tag, const std::string& installVersion, const std::string& account)
{
    if (tag == kTextUnsupported)
        return kTextUnsupported;
    std::string text = GetActionTagText(tag);
    static constexpr const char* kInstallTags[] = {"WYK_AC_005", "WYK_AC_006", "WYK_AC_007", "WYK_AC_028",
                                                   "WYK_AC_029"};
    const bool install = std::find(std::begin(kInstallTags), std::end(kInstallTags), tag) != std::end(kInstallTags);
    if (install && !installVersion.empty())
        text += " / v" + installVersion;
    return text + " <" + account + ">";
}
