#include "listup/adjust/AdjustPageOps.h"

#include "common/AtomicFile.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

namespace AdjustPageOps {

constexpr int TAB_ADJUST_PARAM = 6;  // the tab flag of this page: offered when 1

const TListPageMessages kPage = {
    MAIN_TAB_ADJST_PRM_CAP,
    TAB_ADJUST_PARAM,
    {MSGBOX_AJST_FILEOPEN_CSVFILE_NG, MSGBOX_AJST_FILEOPEN_PIEFILE_NG, MSGBOX_AJST_FILEOPEN_RDIFILE_NG},
    MSGBOX_AJST_FILEOPEN_FILEMDL_DIF,
};

// The list and its panel after receive or open.
bool ListAndFill(TAdjustParamCore& page, const TListedData& data, int mode)
{
    page.ModelName = data.ModelName;
    if (!page.ListUp(page, data.SeriesCode, mode))
        return false;
    FillListInfo(page.Info, data);
    page.SerialNumber = data.Serial;
    page.Listed = true;
    return true;
}

}  // namespace AdjustPageOps

void AdjustClear(TAdjustParamCore& page, bool receivedMode)
{
    page.ReceivedMode = receivedMode;
    page.Info = TListInfoTexts{};
    page.Memo.Clear();
    page.Listed = false;
    page.SerialNumber.clear();
}

void AdjustRecv(TAdjustParamCore& page, TServiceContext& svc)
{
    using AdjustPageOps::kPage;
    using AdjustPageOps::ListAndFill;
    std::optional<TProcessNotice> notice;
    TListedData data;
    if (!ReceiveListParamSet(kPage, svc, page.ParamSet2(), TListTransferBox::Page, [&page] { AdjustClear(page, true); },
                             notice, data))
        return;
    page.ModelName = data.ModelName;
    if (!ModelOffersPage(kPage, page.Settings(), data.ModelName))
        return;
    data.Texts = ListDataTexts(page.ParamSet2(), data.ModelName);
    if (!ListAndFill(page, data, ADJUST_MODE_RECEIVED))
        return;
    page.ListTime = page.Clock();
    FillReceivedInfo(page.Info, page.ListTime);
    notice->End();
    ListPageBox(kPage, MSGBOX_AJST_PARAM_DL_FIN, MB_OK | MB_ICONINFORMATION);
}

void AdjustOpen(TAdjustParamCore& page, const std::string& path)
{
    using AdjustPageOps::kPage;
    using AdjustPageOps::ListAndFill;
    TListFileOrigin origin;
    TListedData data;
    if (!OpenListParamSet(kPage, page.Settings(), page.ParamSet2(), path, &TZUFIniFile::AjpbOpenDirPath,
                          [&page] { AdjustClear(page, false); }, origin, data))
        return;
    if (!ListAndFill(page, data, ADJUST_MODE_OPENED))
        return;
    FillOpenedInfo(page.Info, origin, path);
    ListPageBox(kPage, MSGBOX_LIST_UP_FIN, MB_OK | MB_ICONINFORMATION);
}

std::string AdjustSaveName(const std::string& serial, const TSystemTime& t)
{
    return ListFileName("ADJ", serial, t);
}

std::string AdjustSaveText(const TAdjustParamCore& page)
{
    std::string text = "\xEF\xBB\xBF";
    const auto line = [&text](const std::string& l) { text += l + "\r\n"; };
    line("*********************");
    line("* Adjust Parameters *");
    line("*********************");
    line("");
    line("<Information>");
    for (const TListInfoItem& item : ListInfoItems(page.Info, page.ReceivedMode))
        line(ListInfoLine(item));
    line("");
    line("<Param List>");
    for (const std::string& l : page.Memo.Lines())
        line(l);
    return text;
}

bool AdjustSave(TAdjustParamCore& page)
{
    page.ListTime = page.Clock();
    const TListSave save = {MAIN_TAB_ADJST_PRM_CAP, MAIN_TAB_ADJST_PRM_CAP, DLOG_TTL_ADJST_SAVE,
                            "Adjust param list text file(*.txt)|*.txt", AdjustSaveName(page.SerialNumber, page.ListTime),
                            &page.Settings().ASPass, MSGBOX_ADPM_SAVE_FIN, MSGBOX_LIST_SAVE_NG};
    return SaveListText(save, [&page](const std::string& path) {
        return WriteFileAtomic(path, AdjustSaveText(page)) == TWriteResult::Written;
    });
}
