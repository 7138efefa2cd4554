#include "FunctionPrinter.h"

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
        if (name == "ReBoot.Bm" && !options_.rebootSupported)
            return "File Not Found";
    }
    return printer_.Refusal(name, write);
}

bool TFunctionPrinter::Read(const std::string& name, std::vector<uint8_t>& bytes)
{
    {
        std::lock_guard lock(mutex_);
        if (name == "ReBoot.Bm") {
            ++rebootRequests_;
            bytes.assign(options_.rebootReplySize, 0);
            if (bytes.size() >= 18) {
                bytes[16] = static_cast<uint8_t>(options_.rebootAnswer >> 8);
                bytes[17] = static_cast<uint8_t>(options_.rebootAnswer);
            }
            if (options_.rebootAnswer == 0 && options_.rebootReplySize == 24) {
                restarting_ = true;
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
                printer_.Written("Ope.mod", {'B', 'M'});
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
