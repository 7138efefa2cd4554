// The message-box and file-dialog seam over QMessageBox and QFileDialog.
// Calls from a worker thread are carried out on the GUI thread.
#pragma once

#include "ui/UserPrompt.h"

class QWidget;

class TQtUserPrompt final : public TUserPrompt {
public:
    int MessageBox(const TMessageBoxRequest& request) override;
    bool FileDialog(const TFileDialogRequest& request, std::string& path) override;
};
