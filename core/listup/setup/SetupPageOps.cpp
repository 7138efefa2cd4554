/*
 * Carries out the page's actions on the page core, with parameter set 2 as the source of each
 * listing. Receive and open load the set, put the rotary flag and model name in place, run the
 * listing that reads them, and fill the panel only when it succeeds. The export takes the same
 * path without the target list or the listed state, and goes straight on to saving. Both saves
 * build their text from the memos and information texts as they stand, so a listing has to come
 * first.
 */
#include "listup/setup/SetupPageOps.h"

#include "common/ByteConv.h"
#include "functions/FunctionMessages.h"
#include "listup/RecordFetch.h"
#include "listup/setup/SetupListFile.h"
#include "param/ZufParamData.h"
#include "services/ServiceContext.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <optional>

const char* const kSetupListFilter = "Setup list text file(*.txt)|*.txt";
const char* const kSetupInfoFileFilter = "Setup information text files(*.txt)|*.txt";

namespace SetupPageOps {

constexpr int TAB_SETUP_INFO = 5;  // the tab flag of this page: offered when 1

const TListPageMessages kPage = {
    MAIN_TAB_SETUP_LIST_CAP,
    TAB_SETUP_INFO,
    {MSGBOX_STUP_FILEOPEN_CSVFILE_NG, MSGBOX_STUP_FILEOPEN_PIEFILE_NG, MSGBOX_STUP_FILEOPEN_RDIFILE_NG},
    MSGBOX_STUP_FILEOPEN_FILEMDL_DIF,
};
// The one-step export's boxes carry its own caption.
const TListPageMessages kExport = {TTL_SETUP_INFO_DL_CONF, TAB_SETUP_INFO, {}, 0};

// The models with rotary user types and the record that holds the rotary unit.
struct TRotaryModel {
    // Compared with the whole model name, so a longer or differently cased name does not match.
    const char* Name;
    uint16_t RecordId;
};
const TRotaryModel kRotaryModels[] = {{"KX-535HY", 30574}, {"IWL-572HY", 10703}, {"unknown", 10703}};

// Receive and open: the rotary flag, the model name, the target list and the
// lists by series; false when nothing was listed.
bool ListSetup(TSetupInfoCore& page, const TListedData& data, uint8_t rotary, int mode)
{
    // The flag and the model name must be set before ListUp, because the listing reads both
    // through the page.
    page.RotaryUserTypeFlag() = rotary;
    page.ModelName = data.ModelName;
    // FillTargets may be unset; the listing then runs without a target list.
    if (page.FillTargets)
        page.FillTargets(data.SeriesCode, data.ModelName, rotary != 0);
    return page.ListUp(page, data.SeriesCode, mode);
}

// The panel and state of listed data.
void ShowListed(TSetupInfoCore& page, const TListedData& data)
{
    // Called only after a successful listing, so Listed and SerialNumber never describe data whose
    // listing failed.
    FillListInfo(page.Info, data);
    page.SerialNumber = data.Serial;
    page.Listed = true;
}

}  // namespace SetupPageOps

// The rotary flag is not reset here. Receive and open do that in their own clear steps, while the
// export leaves the old flag until the new data sets it.
void SetupClear(TSetupInfoCore& page, bool receivedMode)
{
    page.ReceivedMode = receivedMode;
    page.Info = TListInfoTexts{};
    page.SetupMemo.Clear();
    page.UserTypeMemo.Clear();
    page.Listed = false;
    page.SerialNumber.clear();
}

uint8_t SetupRotaryFlag(const TSetupInfoCore& page, const std::string& modelName, bool acceptUnknown)
{
    for (const SetupPageOps::TRotaryModel& model : SetupPageOps::kRotaryModels) {
        // Without acceptUnknown the "unknown" row is passed over, and that name ends at the final
        // return 0 with no record looked up.
        if (modelName != model.Name || (!acceptUnknown && modelName == "unknown"))
            continue;
        TBytes bytes;
        // The first matching row decides alone: when its record cannot be fetched as one byte the
        // answer is 0, and no further row is tried.
        return GetRecordFromList(page.ParamSet2().Records, model.RecordId, 1, bytes) == 0 ? 1 : 0;
    }
    return 0;
}

void SetupRecv(TSetupInfoCore& page, TServiceContext& svc)
{
    std::optional<TProcessNotice> notice;
    TListedData data;
    const auto clear = [&page] {
        page.RotaryUserTypeFlag() = 0;
        SetupClear(page, true);
    };
    if (!ReceiveListParamSet(SetupPageOps::kPage, svc, page.ParamSet2(), TListTransferBox::Page, clear, notice, data))
        return;
    page.ModelName = data.ModelName;
    // Leaving here keeps the new model name but lists nothing, and Listed is not set. The export
    // has no such test.
    if (!ModelOffersPage(SetupPageOps::kPage, page.Settings(), data.ModelName))
        return;
    data.Texts = ListDataTexts(page.ParamSet2(), data.ModelName);
    // The rotary record is looked for by the selected model, which may be "unknown".
    const uint8_t rotary = SetupRotaryFlag(page, page.Settings().CurrentModelName, true);
    // A failed listing skips the time, the panel and the finishing box, yet the rotary flag, model
    // name and target list have already been changed by then.
    if (!SetupPageOps::ListSetup(page, data, rotary, SETUP_MODE_RECEIVED))
        return;
    page.ListTime = page.Clock();
    FillReceivedInfo(page.Info, page.ListTime);
    SetupPageOps::ShowListed(page, data);
    // The notice is used without a test, so a receive that returns true must have set it. It ends
    // before the finishing box opens.
    notice->End();
    ListPageBox(SetupPageOps::kPage, MSGBOX_SETUP_INFO_DL_FIN, MB_OK | MB_ICONINFORMATION);
}

void SetupOpen(TSetupInfoCore& page, const std::string& path)
{
    TListFileOrigin origin;
    TListedData data;
    const auto clear = [&page] {
        page.RotaryUserTypeFlag() = 0;
        SetupClear(page, false);
    };
    if (!OpenListParamSet(SetupPageOps::kPage, page.Settings(), page.ParamSet2(), path, &TZUFIniFile::SuibOpenDirPath,
                          clear, origin, data))
        return;
    // Here the rotary record follows the model named by the opened data, not the selected model,
    // and "unknown" is not accepted.
    if (!SetupPageOps::ListSetup(page, data, SetupRotaryFlag(page, data.ModelName, false), SETUP_MODE_OPENED))
        return;
    // Opening does not touch ListTime; the panel gets the file's origin and path instead of a
    // receive time.
    FillOpenedInfo(page.Info, origin, path);
    SetupPageOps::ShowListed(page, data);
    ListPageBox(SetupPageOps::kPage, MSGBOX_LIST_UP_FIN, MB_OK | MB_ICONINFORMATION);
}

std::string SetupSaveText(const TSetupInfoCore& page)
{
    return SetupListText(ListInfoItems(page.Info, page.ReceivedMode), page.SetupMemo.Lines(),
                         page.UserTypeMemo.Lines());
}

namespace SetupPageOps {

bool WriteSetupText(const TSetupInfoCore& page, const std::string& path)
{
    // Only 1 counts as success; -1 and -2 both become false, so the caller cannot tell them apart.
    return WriteSetupList(path, SetupSaveText(page)) == 1;
}

}  // namespace SetupPageOps

bool SetupSave(TSetupInfoCore& page)
{
    // The suggested file name carries the time of the save, not of the listing. The information
    // texts are not refilled, so they keep what the listing put there.
    page.ListTime = page.Clock();
    const TListSave save = {MAIN_TAB_SETUP_LIST_CAP, MAIN_TAB_SETUP_LIST_CAP, DLOG_TTL_SETUP_SAVE,
                            kSetupListFilter, SetupSaveFileName(page.SerialNumber, page.ListTime),
                            &page.Settings().SSPass, MSGBOX_SUIF_SAVE_FIN, MSGBOX_STUP_LISTTOTXT_ERR};
    // The text is built inside the callback, which needs the page alive only until SaveListText
    // returns.
    return SaveListText(save, [&page](const std::string& path) { return SetupPageOps::WriteSetupText(page, path); });
}

bool GetSetupInfo(TSetupInfoCore& page, TServiceContext& svc)
{
    std::optional<TProcessNotice> notice;
    TListedData data;
    if (!ReceiveListParamSet(SetupPageOps::kExport, svc, page.ParamSet2(), TListTransferBox::Transfer,
                             [&page] { SetupClear(page, true); }, notice, data))
        return false;
    page.ModelName = data.ModelName;
    data.Texts = ListDataTexts(page.ParamSet2(), data.ModelName);
    page.RotaryUserTypeFlag() = SetupRotaryFlag(page, page.Settings().CurrentModelName, true);
    // ListUp is called directly rather than through ListSetup, which would also refill the target
    // list.
    if (!page.ListUp(page, data.SeriesCode, SETUP_MODE_RECEIVED))
        return false;
    page.ListTime = page.Clock();
    FillReceivedInfo(page.Info, page.ListTime);
    // FillListInfo is used without ShowListed, so the panel gets its texts while SerialNumber and
    // Listed are left alone.
    FillListInfo(page.Info, data);
    // No action tag or file path: the page stays in the state of its clear.
    page.Info.ActTag.clear();
    page.Info.FilePath.clear();
    notice->End();

    // The clock is read again, so the file name can show a later minute than the panel.
    page.ListTime = page.Clock();
    // The export never fills page.SerialNumber, so the name takes the serial from the service
    // context.
    const TListSave save = {TTL_SETUP_INFO_DL_CONF, TTL_OVERWRITE_CONF, 0,
                            kSetupInfoFileFilter, SetupListFileName(svc.PrinterSerial, page.ListTime),
                            nullptr, MSGBOX_SUIF_SAVE_FIN, MSGBOX_STUP_LISTTOTXT_ERR};
    return SaveListText(save, [&page](const std::string& path) { return SetupPageOps::WriteSetupText(page, path); });
}
