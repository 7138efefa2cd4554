// Files of any bytes opened on the monitoring- and panel-information pages:
// each kind ends in one box or an accepted file, never a crash and never a
// read outside the file, its header or its parts.
//
// The first byte steers: bits 0-2 the kind (.mnt, .msr, .rdi on the
// monitoring page; .pnl, .rdi on the panel page), bit 3 "unknown" selected
// instead of a model, bit 4 the rest is wrapped into a stored form of the
// kind's size with its magic (so that the later checks are reached), bit 5 a
// right length and byte sum in the part header.
#include "QuietPrompt.h"

#include "common/Scrambler.h"
#include "pages/InfoFileOpen.h"
#include "pages/StoredInfoData.h"
#include "param/ZufParamData.h"
#include "report/TolvLinkage.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<uint8_t>;

class TFuzzHost final : public TMonitoringOpenHost {
public:
    TFuzzHost() : ini_(store_), set_(&ini_, nullptr) {}

    void Select(const std::string& model)
    {
        ini_.CurrentModelName = model;
        ini_.CurrentModel = ini_.ModelMap.at(model);
        set_.Records.clear();
    }
    TZUFIniFile& IniFile() override { return ini_; }
    TZUFParamData& WorkParamSet() override { return set_; }
    void SetPrinterSerial(const std::string&) override {}
    void SetMachineTypeValue(uint32_t) override {}
    void SetMonitoringMenu(const std::string&, int) override {}
    sysrpt_binary_data& MonitoringRecord() override { return record_; }
    void SetMonitorModelName(const std::string&) override {}

private:
    TMemorySettingsStore store_;
    TZUFIniFile ini_;
    TZUFParamData set_;
    sysrpt_binary_data record_{};
};

// The stored form of size bytes: a lead-in and the magic, then the body,
// scrambled under the lead-in.
TBytes StoredForm(const char* magic, TBytes body, size_t size)
{
    TBytes leadIn(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(4, body.size())));
    leadIn.resize(kScrambleMixSize, 0x5A);
    TBytes rest(magic, magic + 4);
    rest.insert(rest.end(), body.begin(), body.end());
    rest.resize(size - kScrambleMixSize, 0);
    ScrambleFileData(leadIn, rest);
    leadIn.insert(leadIn.end(), rest.begin(), rest.end());
    return leadIn;
}

// A part header from the first 64 body bytes, then the stored form.
TBytes WithHeader(const TBytes& body, const TBytes& stored)
{
    TBytes file(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(std::min(kRdiHeaderSize, body.size())));
    file.resize(kRdiHeaderSize, 0);
    file.insert(file.end(), stored.begin(), stored.end());
    return file;
}

void Seal(TBytes& b)
{
    if (b.size() < kRdiHeaderSize)
        return;
    for (size_t i = 0; i < 4; ++i)
        b[kRdiLengthOffset + i] = static_cast<uint8_t>(b.size() >> (8 * i));
    b[kRdiSumOffset] = RdiByteSum(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    static TFuzzHost host;
    if (size == 0)
        return 0;
    const uint8_t control = data[0];
    const int kind = (control & 7) % 5;
    const bool wrap = (control & 0x10) != 0;
    TBytes body(data + 1, data + size);
    host.Select((control & 8) != 0 ? "unknown" : "KX-4712");

    const char* const names[] = {"f.mnt", "f.msr", "f.rdi", "f.pnl", "f.rdi"};
    TBytes file = body;
    if (wrap) {
        const bool gen2 = (body.size() & 1) != 0;
        switch (kind) {
        case 0: file = StoredForm("MNT1", body, kMonitoringBlockBytes); break;
        case 1: file = WithHeader(body, StoredForm("MNT1", body, kMonitoringBlockBytes)); break;
        case 3:
            file = WithHeader(body, StoredForm("PnDt", body, gen2 ? kStoredGen2PanelBytes : kStoredGen1PanelBytes));
            break;
        default: break;
        }
    }
    if ((control & 0x20) != 0)
        Seal(file);

    TTolvLinkage report;
    TInfoPanelRows rows;
    if (kind < 3) {
        OpenMonitoringBytes(host, report, names[kind], file, rows);
        return 0;
    }
    TBytes frame;
    if (OpenPanelBytes(host, report, names[kind], file, rows, frame) && frame.size() != 128 && frame.size() != 208)
        std::abort();
    return 0;
}
