#include "FunctionPrinter.h"

namespace {

// The mode a restart file asks for; empty for other files.
std::string RestartMode(const std::string& name)
{
    if (name == "ReBoot.Bm")
        return "BM";
    if (name == "ReBoot.Dg")
        return "DG";
    if (name == "ReBoot.Mt")
        return "MT";
    return {};
}

}  // namespace

void TFunctionPrinter::SetOptions(const TFunctionPrinterOptions& options)
{
    std::lock_guard lock(mutex_);
    options_ = options;
}

int TFunctionPrinter::RebootRequests() const
{
    std::lock_guard lock(mutex_);
    return rebootRequests_;
}

void TFunctionPrinter::SwitchOffAndOn(const std::string& mode)
{
    std::lock_guard lock(mutex_);
    restarting_ = false;
    heldMode_ = mode;
}

std::string TFunctionPrinter::Refusal(const std::string& name, bool write)
{
    {
        std::lock_guard lock(mutex_);
        if (!RestartMode(name).empty() && !options_.rebootSupported)
            return "File Not Found";
    }
    return printer_.Refusal(name, write);
}

bool TFunctionPrinter::Read(const std::string& name, std::vector<uint8_t>& bytes)
{
    std::string held;
    {
        std::lock_guard lock(mutex_);
        if (const std::string mode = RestartMode(name); !mode.empty()) {
            ++rebootRequests_;
            bytes.assign(options_.rebootReplySize, 0);
            if (bytes.size() >= 18) {
                bytes[16] = static_cast<uint8_t>(options_.rebootAnswer >> 8);
                bytes[17] = static_cast<uint8_t>(options_.rebootAnswer);
            }
            if (options_.rebootAnswer == 0 && options_.rebootReplySize == 24) {
                restarting_ = true;
                restartMode_ = mode;
                readsUntilBm_ = options_.restartReads;
            }
            return true;
        }
        if (name == "Ope.mod" && restarting_) {
            if (readsUntilBm_ != 0) {
                if (readsUntilBm_ > 0)
                    --readsUntilBm_;
            } else {
                restarting_ = false;
                if (options_.restartModeInFolder) {
                    heldMode_.clear();
                    printer_.Written("Ope.mod", std::vector<uint8_t>(restartMode_.begin(), restartMode_.end()));
                } else {
                    heldMode_ = restartMode_;
                }
            }
        }
        if (name == "Ope.mod")
            held = heldMode_;
    }
    const bool found = printer_.Read(name, bytes);
    if (held.empty())
        return found;
    bytes.assign(held.begin(), held.end());
    return true;
}

void TFunctionPrinter::Written(const std::string& name, const std::vector<uint8_t>& bytes)
{
    printer_.Written(name, bytes);
    // A registered serial number is what the printer reports from now on.
    if (name == "mgrserial")
        printer_.Written("serialnum", bytes);
}
