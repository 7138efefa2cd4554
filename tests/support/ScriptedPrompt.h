// A prompt for tests: answers boxes and file dialogs from a queue and records
// every request. Installs itself for its lifetime.
#pragma once

#include "ui/UserPrompt.h"

#include <deque>
#include <mutex>
#include <vector>

class TScriptedPrompt final : public TUserPrompt {
public:
    TScriptedPrompt();
    ~TScriptedPrompt() override;
    TScriptedPrompt(const TScriptedPrompt&) = delete;
    TScriptedPrompt& operator=(const TScriptedPrompt&) = delete;

    // Answers for the next boxes, in order; when none is left a box gets
    // SafeDefaultAnswer of its flags.
    void QueueAnswer(int result);
    // Paths for the next file dialogs; an empty path means "cancelled".
    void QueuePath(const std::string& path);
    // The filter place (from 1) a save dialog that asks for it reports with the next path.
    void QueueFilter(int place);

    int MessageBox(const TMessageBoxRequest& request) override;
    bool FileDialog(const TFileDialogRequest& request, std::string& path) override;

    std::vector<TMessageBoxRequest> Boxes() const;
    std::vector<TFileDialogRequest> Dialogs() const;
    // Texts of the boxes shown so far.
    std::vector<std::string> Texts() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<int> answers_;
    std::deque<std::string> paths_;
    std::deque<int> filters_;
    std::vector<TMessageBoxRequest> boxes_;
    std::vector<TFileDialogRequest> dialogs_;
    TUserPrompt* previous_ = nullptr;
};
