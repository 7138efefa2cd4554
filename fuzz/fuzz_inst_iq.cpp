// Feeds arbitrary bytes to the "inst.iq" splitter as the printer's answer.
#include "firmware/FwInstallFunction.h"
#include "ui/UserPrompt.h"

#include <cstdlib>

namespace {

// Answers the splitter's boxes without printing them.
class TQuietPrompt final : public TUserPrompt {
public:
    int MessageBox(const TMessageBoxRequest& request) override { return SafeDefaultAnswer(request.flags); }
    bool FileDialog(const TFileDialogRequest&, std::string&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TQuietPrompt prompt;
    static const bool installed = (SetUserPrompt(&prompt), true);
    (void)installed;
    const std::vector<uint8_t> file(data, data + size);
    instiq_entry_data entry;
    const int result = TFwInstallFunction::ParseInstIq(file, entry);
    if (result != 0 && result != 3)
        std::abort();
    if (result == 0 && (entry.main_version.size() > 6 || entry.subctrl_version.size() > 7))
        std::abort();
    return 0;
}
