/*
 * Runs the card builders over snapshots of the parameter sets and gathers their result codes into
 * one message. The card table drives nearly everything: it gives each card's builder, writer,
 * captions, count labels and sort slot. The selector's items decide which cards run, so they must
 * be filled before a list-up or an export. Builders write into the lists of the page and call back
 * into its sort methods, which share one sort state per slot.
 */
#include "listup/loganalysis/LogAnalysisCore.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "mainform/LogAnalysisLayout.h"
#include "param/ZufParamData.h"
#include "report/PicsvData.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <optional>

namespace LogAnalysisCore {

// The default branch takes 3 and every other code.
int ReasonId(int code)
{
    switch (code) {
    case 1:
        return 1484;
    case 2:
        return 1485;
    default:
        return 1486;
    }
}

// The usage card's three-bit fields in report order, with their sub-line texts.
struct TUsageField {
    // Bit position of the field's lowest bit within the usage card's result code.
    int Shift;
    int TextId;
};
constexpr TUsageField kUsageFields[] = {{0, 1471}, {3, 1473}, {9, 1474}, {15, 1475}, {12, 1476}, {6, 1472}};

}  // namespace LogAnalysisCore

// The usage card packs one reason per field into its code. For example, octal 0201 has 1 at shift
// 0 and 2 at shift 6, so text 1471 comes with reason 1484 and, as the last sub-line, text 1472
// with reason 1485.
TLogListUpReport BuildListUpReport(const std::array<int, LOG_CARDS>& results)
{
    using LogAnalysisCore::ReasonId;
    using LogAnalysisCore::TUsageField;
    using LogAnalysisCore::kUsageFields;
    TLogListUpReport report;
    report.AllListed = std::all_of(results.begin(), results.end(), [](int r) { return r == 0; });
    if (report.AllListed) {
        report.Text = GetMessageText(1451);
        return report;
    }
    report.Text = GetMessageText(1452);
    for (const TLogCardDef& card : LogCardTable()) {
        // Results are indexed by card number, while the messages follow the order of the table.
        const int code = results[card.Card];
        if (code == 0)
            continue;
        report.Text += GetMessageText(card.FailureTitleId);
        if (card.Card != PUS) {
            report.Text += GetMessageText(ReasonId(code)) + "\n\n";
            continue;
        }
        for (const TUsageField& f : kUsageFields) {
            const int field = (code >> f.Shift) & 7;
            if (field != 0)
                report.Text += FormatText(GetMessageText(f.TextId), {GetMessageText(ReasonId(field == 4 ? 3 : field))});
        }
        report.Text += "\n";
    }
    report.Text += GetMessageText(1453);
    return report;
}

// Keeps only pointers to the two sets, so both must outlive this object. Any number other than 4
// gives set 2.
TLogAnalysisCore::TLogAnalysisCore(TZUFIniFile& settings, TZUFParamData& paramSet2, TZUFParamData& paramSet4)
    : TLogAnalysisCore(settings, [two = &paramSet2, four = &paramSet4](int n) -> TZUFParamData& {
          return n == 4 ? *four : *two;
      })
{
}

TLogAnalysisCore::TLogAnalysisCore(TZUFIniFile& settings, std::function<TZUFParamData&(int n)> paramSet)
    : TLogCardFrame(settings), paramSet_(std::move(paramSet))
{
    // The columns are created here once; the caption and layout methods only fill columns that
    // already exist.
    for (const TLogCardDef& card : LogCardTable())
        Lists[card.Card].Columns.resize(static_cast<size_t>(card.Columns));
    PusGroupShown.fill(true);
    // The default date form has no leading zeros: 2024, 3, 5 gives 2024/3/5.
    ShortDate = [](int y, int m, int d) {
        return std::to_string(y) + "/" + std::to_string(m) + "/" + std::to_string(d);
    };
    Clear(true);
}

void TLogAnalysisCore::SetColumnCaptions()
{
    for (const TLogCardDef& card : LogCardTable()) {
        std::vector<TLogCardColumn>& columns = Lists[card.Card].Columns;
        for (size_t c = 0; c < columns.size() && c < card.Captions.size(); ++c) {
            const TLogCaption& caption = card.Captions[c];
            // A negative message id selects the literal, with a null literal read as empty text.
            // The suffix is added in either case.
            columns[c].Caption = caption.MessageId >= 0 ? GetMessageText(caption.MessageId)
                                                        : std::string(caption.Literal ? caption.Literal : "");
            if (caption.Suffix)
                columns[c].Caption += caption.Suffix;
        }
    }
}

void TLogAnalysisCore::SetLogAnalysisLayout(const std::string& modelName)
{
    const TLogAnalysisLayout layout = GetLogAnalysisLayout(modelName);
    const auto apply = [this](LogCard card, const std::vector<TColumnWidth>& widths) {
        std::vector<TLogCardColumn>& columns = Lists[card].Columns;
        for (const TColumnWidth& w : widths) {
            // A layout entry for a column the list does not have is skipped. Columns the layout
            // does not mention keep their width and hidden flag.
            if (w.Column < 0 || static_cast<size_t>(w.Column) >= columns.size())
                continue;
            columns[static_cast<size_t>(w.Column)].Hidden = IsHiddenColumn(w);
            columns[static_cast<size_t>(w.Column)].Width = w.Width;
        }
    };
    apply(FVU, layout.FvlColumns);
    apply(PUS, layout.PusColumns);
    apply(HDR, layout.HrlColumns);
    apply(MBR, layout.MrlColumns);
    PusGroupShown = layout.PusGroupShown;
    HrlAnalysisMode = false;
    LayoutModel = modelName;
}

void TLogAnalysisCore::Clear(bool received)
{
    ReceivedMode = received;
    for (const TLogCardDef& card : LogCardTable()) {
        for (const char* label : card.CountLabels)
            CountLabels[label] = "-";
        Lists[card.Card].Clear();
    }
    Listed = false;
    Info = TListInfoTexts{};
    SerialNo.clear();
}

void TLogAnalysisCore::FillBrowseTargets(const TZUFIniFile& settings, const std::string& modelName)
{
    BrowseTargets.clear();
    ++BrowseTargetsFilled;
    for (int id : LogBrowseTargets(settings, modelName))
        BrowseTargets.push_back(GetMessageText(id));
}

// Compares translated names, not card numbers, so the selector's items must have been filled in
// the language now in use.
bool TLogAnalysisCore::Offers(int card) const
{
    const std::string name = GetMessageText(LogCardNameId(card));
    return std::find(BrowseTargets.begin(), BrowseTargets.end(), name) != BrowseTargets.end();
}

void TLogAnalysisCore::ListUp(const std::string& modelName, const picsv_data_struct& report)
{
    Listed = true;
    // Zero means listed, so a card that is not offered keeps 0 and does not turn the final box
    // into a warning.
    std::array<int, LOG_CARDS> results{};
    const bool fromReport = !report.tmpprm.image.empty();
    std::optional<TRecordView> set2, set4;  // taken when the first card that reads the set runs
    for (const TLogCardDef& card : LogCardTable()) {
        if (!Offers(card.Card))
            continue;
        // Only the head-replacement card can read set 4, and the same flag is handed to the
        // builder as its fromReport argument. The other cards read set 2 even when a report was
        // opened.
        const bool useSet4 = card.Card == HDR && fromReport;
        std::optional<TRecordView>& records = useSet4 ? set4 : set2;
        // Cards that read the same set share one snapshot for the whole run.
        if (!records)
            records = Snapshot(paramSet_(useSet4 ? 4 : 2).Records);
        try {
            results[card.Card] = card.Builder(*this, modelName, *records, useSet4);
        } catch (const std::exception&) {
            // A builder fault leaves its card empty and counts as unusable data.
            Lists[card.Card].Clear();
            // The octal value puts 2 in each of the six three-bit fields, so the report names
            // every usage field as unusable instead of reading a plain 2 as a single field.
            results[card.Card] = card.Card == PUS ? 0222222 : 2;
        }
    }
    const TLogListUpReport box = BuildListUpReport(results);
    ShowMessageBox(box.Text, MsgTitle, MB_OK | (box.AllListed ? MB_ICONINFORMATION : MB_ICONWARNING));
}

void TLogAnalysisCore::ListViewColumnClick(int card, int column)
{
    if (card < 0 || card >= LOG_CARDS)
        return;
    // Indexing by card number relies on the table being in card order.
    const TLogCardDef& def = LogCardTable()[static_cast<size_t>(card)];
    if (def.SortSlot < 0)
        return;
    const auto slot = static_cast<size_t>(def.SortSlot);
    // The leading :: picks the free function; without it the name would resolve to this method.
    StatusLabels[slot] = ::ListViewColumnClick(Lists[static_cast<size_t>(card)], column,
                                               Lists[static_cast<size_t>(card)], def.Sort, SortStates[slot]);
}

// Builders call this after filling their rows; a card without a sort slot keeps the order in which
// they were added.
void TLogAnalysisCore::AlphaSort(int card)
{
    if (card < 0 || card >= LOG_CARDS)
        return;
    const TLogCardDef& def = LogCardTable()[static_cast<size_t>(card)];
    if (def.SortSlot >= 0)
        SortLogList(Lists[static_cast<size_t>(card)], def.Sort, SortStates[static_cast<size_t>(def.SortSlot)]);
}

void TLogAnalysisCore::SortWasteTankByDate()
{
    constexpr int kDateColumn = 2;
    // Held by reference so that the loop condition sees the state as each click leaves it.
    const ListSortState& state = SortStates[static_cast<size_t>(LogCardTable()[WTF].SortSlot)];
    // Goes through the ordinary column click, so the status label follows as it does for a user's
    // click. The limit of three ends the loop even if column 2 with state 0 is not reached.
    for (int click = 0; click < 3 && !(state.Column == kDateColumn && state.State == 0); ++click)
        ListViewColumnClick(WTF, kDateColumn);
}

void TLogAnalysisCore::WriteCards(std::string& out, TLogExportFormat format) const
{
    // The writer test comes first, so the exception for FVU still needs a writer.
    for (const TLogCardDef& card : LogCardTable())
        if (card.Writer && (card.Card == FVU || Offers(card.Card)))
            card.Writer(*this, out, format);
}
