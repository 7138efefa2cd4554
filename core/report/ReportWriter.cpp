// The report writer: the report text from the printer record, the parameter
// sets and the error history, written whole or not at all.
#include "report/TolvLinkage.h"

#include "common/AtomicFile.h"
#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "param/ZufParamData.h"
#include "report/MachineNameSuffix.h"
#include "report/ReportText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace {

// Action tags of the firmware installations, whose reports carry the
// installed image's version.
constexpr std::array kInstallTags = {"WYK_AC_005", "WYK_AC_006", "WYK_AC_007", "WYK_AC_028", "WYK_AC_029"};
// The head-rank registration's tag, whose reports carry the temporary records.
constexpr const char* kHeadRankTag = "WYK_AC_017";

std::string HexText(const std::vector<uint8_t>& bytes)
{
    std::string text;
    BytesToHexText(text, bytes);
    return text;
}

std::string Hex(const char* format, uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

class TLines {
public:
    void Add(const std::string& line) { text_ += line + "\r\n"; }
    std::string& Text() { return text_; }

private:
    std::string text_ = "\xEF\xBB\xBF";
};

void AddRecordRows(TLines& out, const TZUFParamData* set)
{
    if (!set)
        return;
    for (const TParamRecord& r : set->Records)
        out.Add(std::to_string(r.ID) + "," + std::to_string(r.Data.size()) + ",0x" + HexText(r.Data));
}

// The error-history rows; false when the history gives none.
bool AddErrorRows(TLines& out, const std::vector<uint8_t>& e)
{
    if (e.size() < 4 || e[0] != 0x31 || e[1] != 0x28)
        return false;
    const unsigned version = ReadBe16(&e[2]);
    if (version != 1 && version != 2)
        return false;
    out.Add("Format version," + std::to_string(version));
    if (version == 1) {
        for (size_t i = 8; i + 1 < e.size(); i += 2)
            out.Add(Hex("0x%04X", ReadBe16(&e[i])));
        return true;
    }
    for (size_t i = 8; i + 1 < e.size(); i += 8) {
        if (i + 8 > e.size())
            return false;  // a cut-off entry
        out.Add(Hex("0x%04X,", ReadBe16(&e[i])) + Hex("0x%04X,", ReadBe16(&e[i + 2])) +
                Hex("0x%08X", ReadBe32(&e[i + 4])));
    }
    return true;
}

std::string HcntText(const acs_binary_record& record)
{
    const std::vector<uint8_t>* field = nullptr;
    switch (HcntVersionOf(record, field)) {
    case THcntVersion::Unknown:
        return "unknown";
    case THcntVersion::Disconnected:
        return "disconnect";
    case THcntVersion::Text:
        break;
    }
    std::string text;
    ReportFieldText(*field, text);
    return text;
}

}  // namespace

TTolvLinkage::TTolvLinkage(TReportHost* host) : host_(host ? host : &defaultHost_) {}

void TTolvLinkage::GetOsInfo(std::string& productName, std::string& csdVersion)
{
    host_->OsInfo().GetOsInfo(productName, csdVersion);
}

bool TTolvLinkage::BuildReportText(std::string& text, const std::string& generateDate, const std::string& actionTag,
                                   const TZUFParamData* current, const TZUFParamData* temporary,
                                   const acs_binary_record& record, const std::vector<uint8_t>& errorHistory)
{
    TLines out;
    std::string field;

    out.Add("[Header]");
    ReportFieldText(record.tool_version, field);
    out.Add("Support tool version,WYK," + InsertAtPositions(field, {2, 4, 6}, '.'));
    std::string account = host_->MemberLoginId();
    if (account.empty())
        account = "unknown";
    out.Add("Account / Action tag / File generate date," + account + "," + actionTag + "," + generateDate);

    out.Add("[OS Info]");
    std::string product, csd;
    GetOsInfo(product, csd);
    out.Add("Product name," + product);
    out.Add("CSD version," + csd);

    out.Add("[Printer Info]");
    std::string serial;
    ReportFieldText(record.serial_number, serial);
    std::string suffix;
    GetMachineNameSuffix(serial, suffix);
    out.Add("Machine name," + host_->CurrentModelName() + suffix);
    out.Add("Serial number," + serial);
    if (AllBytesEqual(record.selected_model, 0))
        field = "unsupported";
    else
        ReportFieldText(record.selected_model, field);
    out.Add("Select model," + field);
    out.Add("Module id,0x" + HexText(record.module_id));
    out.Add("Mac address," + InsertAtPositions(HexText(record.mac_address), {3, 6, 9, 12, 15}, ':'));
    ReportFieldText(record.main_fw_version, field);
    out.Add("Main F/W Version," + field);
    out.Add("Hcnt F/W Version," + HcntText(record));
    if (std::find(kInstallTags.begin(), kInstallTags.end(), actionTag) != kInstallTags.end()) {
        ReportFieldText(host_->InstalledFwVersion(), field);
        out.Add("Inst F/W Version," + InsertAtPositions(field, {2}, '.'));
    }

    out.Add("[Backup Parameter]");
    out.Add("Size," + std::to_string(current ? current->Image.size() : 0));
    AddRecordRows(out, current);

    out.Add("[Error Log]");
    if (!AddErrorRows(out, errorHistory))
        return false;
    out.Add("[Monitoring Info]");
    out.Add("[WYK Tmp Backup Parameter]");
    if (actionTag == kHeadRankTag)
        AddRecordRows(out, temporary);
    text = std::move(out.Text());
    return true;
}

int TTolvLinkage::WriteReport(const std::string& path, const std::string& generateDate, const std::string& actionTag,
                              const TZUFParamData* current, const TZUFParamData* temporary, acs_binary_record record,
                              std::vector<uint8_t> errorHistory, std::error_code* writeError)
{
    std::string text;
    std::error_code ec;
    if (!BuildReportText(text, generateDate, actionTag, current, temporary, record, errorHistory) ||
        WriteFileAtomic(path, text, writeError) != TWriteResult::Written) {
        std::filesystem::remove(path, ec);
        return 1;
    }
    return 0;
}
