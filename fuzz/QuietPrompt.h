// Fuzz targets answer every box and dialog silently: nothing is printed and
// no file is written.
#pragma once

#include "ui/UserPrompt.h"

class TQuietPrompt final : public TUserPrompt {
public:
    TQuietPrompt() { SetUserPrompt(this); }
    int MessageBox(const TMessageBoxRequest& request) override { return SafeDefaultAnswer(request.flags); }
    bool FileDialog(const TFileDialogRequest&, std::string&) override { return false; }
};
