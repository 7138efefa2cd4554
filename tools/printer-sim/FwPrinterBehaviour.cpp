#include "FwPrinterBehaviour.h"

#include "PrinterSim.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace {

// Files whose arrival starts an install.
constexpr std::array<const char*, 6> kInstallStarters = {
    "engine.jfl", "miscctl.mfl", "blower.rfl", "motledcnt.mlc", "ledcnt.lcf", "fwkind",
};
// Files the printer keeps until "fwkind" names their kind.
constexpr std::array<const char*, 8> kInstallParts = {
    "edbpanel.apk", "g4cpanel.apk", "eengine1.ctl", "eengine2.ctl",
    "rengine1.ctl", "rengine2.ctl", "esubcont.scb", "msubcont.scb",
};

template <size_t N>
bool Listed(const std::array<const char*, N>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(), [&name](const char* n) { return name == n; });
}

}  // namespace

TFwPrinterBehaviour::TFwPrinterBehaviour(std::filesystem::path folder) : folder_(folder), printer_(std::move(folder))
{
}

std::vector<uint8_t> TFwPrinterBehaviour::ErasedHistory(const std::vector<uint8_t>& before)
{
    constexpr size_t kDefaultSize = 1024;
    std::vector<uint8_t> history(before.size() >= 4 ? before.size() : kDefaultSize, 0xFF);
    history[0] = 0x31;
    history[1] = 0x28;
    history[2] = before.size() >= 4 ? before[2] : 0x00;
    history[3] = before.size() >= 4 ? before[3] : 0x01;
    return history;
}

void TFwPrinterBehaviour::EraseHistory() const
{
    const auto path = folder_ / "errlog.hst";
    std::vector<uint8_t> before;
    {
        std::ifstream in(path, std::ios::binary);
        before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::vector<uint8_t> after = ErasedHistory(before);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(after.data()), static_cast<std::streamsize>(after.size()));
}

void TFwPrinterBehaviour::SetInstallOptions(const TFwInstallOptions& options)
{
    std::lock_guard lock(mutex_);
    options_ = options;
}

bool TFwPrinterBehaviour::IsInstallFile(const std::string& name)
{
    return Listed(kInstallStarters, name) || Listed(kInstallParts, name);
}

bool TFwPrinterBehaviour::Installing() const
{
    if (!installing_)
        return false;
    return options_.installMs < 0 || busyLeft_ > 0 || std::chrono::steady_clock::now() < readyAt_;
}

std::string TFwPrinterBehaviour::Refusal(const std::string& name, bool write)
{
    std::lock_guard lock(mutex_);
    if (write || name != "Ope.mod" || !Installing())
        return {};
    ++busyAnswers_;
    if (busyLeft_ > 0)
        --busyLeft_;
    return kSimBusy;
}

bool TFwPrinterBehaviour::Read(const std::string& name, std::vector<uint8_t>& bytes)
{
    if (printer_.Read(name, bytes))
        return true;
    if (name != "Ope.mod")
        return false;
    std::lock_guard lock(mutex_);
    if (options_.mode.empty())
        return false;
    bytes.assign(options_.mode.begin(), options_.mode.end());
    return true;
}

void TFwPrinterBehaviour::TakeMainFirmware(const std::vector<uint8_t>& image)
{
    if (image.size() < 8)
        return;
    std::vector<uint8_t> id(image.begin() + 4, image.begin() + 8);
    id[0] &= 0x7F;
    // Puts bytes at the start of a folder file of at least size bytes, its
    // first width bytes cleared first.
    auto rewrite = [this](const char* name, const std::vector<uint8_t>& bytes, size_t width, size_t size) {
        std::vector<uint8_t> file;
        if (std::ifstream in{folder_ / name, std::ios::binary})
            file.assign(std::istreambuf_iterator<char>(in), {});
        file.resize(std::max(file.size(), size), 0);
        std::fill_n(file.begin(), width, 0);
        std::copy(bytes.begin(), bytes.end(), file.begin());
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    };
    rewrite("OrvikModuleId", id, 4, 4);
    rewrite("BoardDependent", id, 4, 16);
    if (!options_.installedVersion.empty()) {
        const std::string& v = options_.installedVersion;
        rewrite("inst.iq", std::vector<uint8_t>(v.begin(), v.end()), 6, 24);
    }
    if (options_.mode.empty())
        options_.mode = "BM";
}

void TFwPrinterBehaviour::Written(const std::string& name, const std::vector<uint8_t>& bytes)
{
    printer_.Written(name, bytes);
    if (name == "history.erase")
        EraseHistory();
    if (!IsInstallFile(name))
        return;
    std::lock_guard lock(mutex_);
    received_.emplace_back(name, bytes);
    if (!Listed(kInstallStarters, name))
        return;
    ++installs_;
    if (name == "engine.jfl")
        TakeMainFirmware(bytes);
    installing_ = true;
    busyLeft_ = options_.busyReads;
    readyAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(options_.installMs, 0));
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> TFwPrinterBehaviour::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> TFwPrinterBehaviour::ReceivedNames() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& r : received_)
        names.push_back(r.first);
    return names;
}

int TFwPrinterBehaviour::Installs() const
{
    std::lock_guard lock(mutex_);
    return installs_;
}

int TFwPrinterBehaviour::BusyAnswers() const
{
    std::lock_guard lock(mutex_);
    return busyAnswers_;
}
