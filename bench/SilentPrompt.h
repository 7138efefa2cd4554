// Benchmarks answer every box and dialog silently.
#pragma once

#include "ui/UserPrompt.h"

class TSilentPrompt final : public TUserPrompt {
public:
    int MessageBox(const TMessageBoxRequest& request) override { return SafeDefaultAnswer(request.flags); }
    bool FileDialog(const TFileDialogRequest&, std::string&) override { return false; }
};
