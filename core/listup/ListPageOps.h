// What the list pages over parameter set 2 (adjustment parameters, setup
// information) share below their widgets: the information panel's texts and
// rows, the receive of param.prm with its checks, the reading of an opened
// file up to the listing, and the save of the list as a text file. Boxes and
// file dialogs go through the prompt seam under the page's caption.
#pragma once

#include "common/ByteConv.h"
#include "common/SystemTime.h"
#include "pages/ParamFileOpen.h"
#include "ui/ProcessNotice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TServiceContext;
struct picsv_data_struct;
struct rdihd_data_struct;
class TServiceHost;
class TZUFIniFile;
class TZUFParamData;

// Message IDs both pages show.
enum TListPageMessage : int {
    MSGBOX_LIST_UP_FIN = 1263,
    MSGBOX_MACHINE_TYPE_LOST = 1307,
    MSGBOX_UNSUPPORT_MACHINE_PRM = 1309,
    MSGBOX_SERIAL_NO_NOT_FOUND = 1316,
    MSGBOX_LIST_SAVE_NG = 1272,
};

// The value texts of a page's information panel, one per row.
struct TListInfoTexts {
    std::string ActTag, AppVer, CreDate, FilePath, FpgaDigaVer, FirmVer, OpeTime, Serial, ColorType, TotalPrint;
};

// The rows of the information panel, in the order of the panel.
struct TListInfoRow {
    const char* Name;   // the row's control names: <prefix><Name>Panel, <prefix>T_<Name>Label, <prefix><Name>Label
    const char* Title;
    std::string TListInfoTexts::*Value;
};
extern const TListInfoRow kListInfoRows[10];
// The date row's title: "Receive Date" for received data, "Creation Date" for a file.
const char* ListDateTitle(bool receivedMode);

// One "<title>: <value>" line of a saved list.
struct TListInfoItem {
    std::string Title;
    std::string Value;
};
// The information lines of a saved list: the file path (opened data only),
// then the date, application, action tag, serial, FPGA / DIGA, firmware, ink,
// print area and operating time.
std::vector<TListInfoItem> ListInfoItems(const TListInfoTexts& info, bool receivedMode);
// "%-18s: %s".
std::string ListInfoLine(const TListInfoItem& item);

// "<prefix>_<serial>_<yyyymmdd-hhmm>", the serial made safe for a file name.
std::string ListFileStem(const std::string& prefix, const std::string& serial, const TSystemTime& time);
// The stem and ".txt".
std::string ListFileName(const std::string& prefix, const std::string& serial, const TSystemTime& time);

// The boxes of one page.
struct TListPageMessages {
    int Caption;              // every box's caption
    int TabFlag;              // the model's tab flag that offers the page
    int ReaderFailed[3];      // a report (.csv, .pie) or package (.rdi) the reader refused; one number
    int FileModelDiffers;     // the file belongs to another model than the selected one
    int TransferRefused = 0;  // the printer refused param.prm; 0: the communication-error box
    bool CheckModelCode = true;  // the receive checks the printer's model code
};

// Shows a message of the language table under the page's caption.
int ListPageBox(const TListPageMessages& page, int messageId, unsigned flags);

// The texts of the panel that come from the data's records.
struct TListDataTexts {
    std::string OpeTime, Fpga, Diga, ColorType, InkType, TotalPrint;
};

// What receive and open learnt of the listed data.
struct TListedData {
    std::string Serial, ModelName, MainVersion, SubVersion;
    uint16_t SeriesCode = 0;
    TListDataTexts Texts;
};

// The serial-number record of the current model: false after message 1307.
bool SerialRecordOfCurrentModel(const TListPageMessages& page, const TZUFIniFile& settings, uint16_t& id,
                                uint32_t& size);

// Whether the model offers the page: false after message 1309. An empty name,
// "-" and a name the model map lacks count as not offered; the map is only
// looked up, never added to.
bool ModelOffersPage(const TListPageMessages& page, const TZUFIniFile& settings, const std::string& modelName);

// The panel texts of parameter set 2's records for the model.
TListDataTexts ListDataTexts(const TZUFParamData& set, const std::string& modelName);

// How the receive reports a failed transfer of param.prm.
enum class TListTransferBox {
    Page,       // quietly, then the page's communication-error box
    Transfer,   // the transfer routine's own box, nothing more
};

// The receive up to the listing: confirmation, the printer checks, the
// serial-number record (1307), the model-code check (refused or busy goes
// on), then clear(), the processing notice (held in notice), the firmware
// versions, param.prm into parameter set 2, its parse and serial number
// (1316). True with data's serial, model, series and versions; the panel's
// record texts are left to the caller (the model may not offer the page).
bool ReceiveListParamSet(const TListPageMessages& page, TServiceContext& svc, TZUFParamData& set,
                         TListTransferBox transferBox, const std::function<void()>& clear,
                         std::optional<TProcessNotice>& notice, TListedData& data);

// What a report or package tells about its data.
struct TListFileOrigin {
    TParamFileKind Kind = TParamFileKind::Unsupported;
    std::string DateText, Creator, CreatorVersion, Account, ActionTag, InstallVersion;
    TBytes TempImage;  // the report's temporary-backup parameter image; empty when it has none
};

// What a report (header null) or a package (its header block) tells of its
// data: creation date, creator, account, tag and install version; serial
// number and firmware versions; image is the backed-up parameter image.
void TakeReportOrigin(const picsv_data_struct& report, const rdihd_data_struct* header, TListFileOrigin& origin,
                      TListedData& data, TBytes& image);

// The open up to the listing: the serial-number record (1307), clear(), the
// folder into the setting, the kind by the extension exactly as written (raw
// images only as ".prm"; others 1422), the file read whole (an error box
// when it cannot be), the reader (ReaderFailed with its result), parameter set
// 2 and its parse, a raw image's serial (1316), the page offered (1309) and
// the selected model (FileModelDiffers). Parameter set 2 changes only once the
// file was read whole. With tempSet, a report's temporary-backup image
// replaces tempSet's image and is parsed after set 2; a report without one
// leaves tempSet alone.
bool OpenListParamSet(const TListPageMessages& page, TZUFIniFile& settings, TZUFParamData& set,
                      const std::string& path, std::string TZUFIniFile::*folder, const std::function<void()>& clear,
                      TListFileOrigin& origin, TListedData& data, TZUFParamData* tempSet = nullptr);

// The rows both receive and open fill alike: serial, ink, print area,
// firmware, operating time, FPGA / DIGA.
void FillListInfo(TListInfoTexts& info, const TListedData& data);
// The rows of received data: date, application version, no action tag, no file.
void FillReceivedInfo(TListInfoTexts& info, const TSystemTime& listTime);
// The creation-date row of an opened report: "unknown" when the date text is
// empty or not a date, else the date and time to the minute.
std::string OpenedDateText(const std::string& dateText);
// The rows of an opened file: date, creator, action tag and path.
void FillOpenedInfo(TListInfoTexts& info, const TListFileOrigin& origin, const std::string& path);

// The save of a list as text.
struct TListSave {
    int Caption;                     // the boxes' caption
    int OverwriteCaption;            // the overwrite question's caption
    int DialogTitle;                 // the file dialog's title; 0: FixedTitle
    const char* Filter;
    std::string ProposedName;
    std::string* Folder;             // starts there, takes the folder of a written file; nullptr: neither
    int Saved;                       // the box after a write
    int Failed;                      // the error box
    const char* FixedTitle = "";     // the title when DialogTitle is 0
    int* Format = nullptr;           // receives the chosen filter's place, from 1
    int SavedSecond = 0;             // the box after a write with the second filter chosen; 0: Saved
};
// Asks for the file (and before replacing one) and writes it through write
// (true when written whole); false when nothing was written.
bool SaveListText(const TListSave& save, const std::function<bool(const std::string& path)>& write);
