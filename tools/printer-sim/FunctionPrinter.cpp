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
                printer_.Written("Ope.mod", std::vector<uint8_t>(restartMode_.begin(), restartMode_.end()));
            }
        }
    }
    return printer_.Read(name, bytes);
}

void TFunctionPrinter::Written(const std::string& name, const std::vector<uint8_t>& bytes)
{
    printer_.Written(name, bytes);
    // A registered serial number is what the printer reports from now on.
    if (name == "mgrserial")
        printer_.Written("serialnum", bytes);
}
