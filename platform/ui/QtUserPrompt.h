// The message-box and file-dialog seam over QMessageBox and QFileDialog.
// Calls from a worker thread are carried out on the GUI thread.
#pragma once

#include "ui/UserPrompt.h"

#include <QString>

// A filter in either form, "Text (*.txt);;All (*)" or "Text|*.txt;*.log|All|*.*", as Qt takes it.
QString QtFileFilter(const std::string& filter);

class TQtUserPrompt final : public TUserPrompt {
public:
    int MessageBox(const TMessageBoxRequest& request) override;
    bool FileDialog(const TFileDialogRequest& request, std::string& path) override;
};
