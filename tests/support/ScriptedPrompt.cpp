/*
 * Stands in for the user: a test queues answers, paths and filter places, and a box or dialog the
 * program then opens is recorded and takes the front of its queue. One mutex guards queues and
 * records, so requests may come from another thread. Nothing waits for an answer, so it must be
 * queued before the request comes.
 */
#include "support/ScriptedPrompt.h"

TScriptedPrompt::TScriptedPrompt() : previous_(SetUserPrompt(this)) {}

TScriptedPrompt::~TScriptedPrompt()
{
    // Nested prompts must go in reverse order of creation, or this puts back one that is already
    // gone.
    SetUserPrompt(previous_);
}

void TScriptedPrompt::QueueAnswer(int result)
{
    std::lock_guard lock(mutex_);
    answers_.push_back(result);
}

void TScriptedPrompt::QueuePath(const std::string& path)
{
    std::lock_guard lock(mutex_);
    paths_.push_back(path);
}

void TScriptedPrompt::QueueFilter(int place)
{
    std::lock_guard lock(mutex_);
    filters_.push_back(place);
}

int TScriptedPrompt::MessageBox(const TMessageBoxRequest& request)
{
    std::lock_guard lock(mutex_);
    boxes_.push_back(request);
    if (answers_.empty())
        return SafeDefaultAnswer(request.flags);
    const int r = answers_.front();
    answers_.pop_front();
    return r;
}

bool TScriptedPrompt::FileDialog(const TFileDialogRequest& request, std::string& path)
{
    std::lock_guard lock(mutex_);
    dialogs_.push_back(request);
    // The next dialog uses up the place, even one that passes no chosenFilter or ends up
    // cancelled.
    if (!filters_.empty()) {
        if (request.chosenFilter)
            *request.chosenFilter = filters_.front();
        filters_.pop_front();
    }
    if (paths_.empty())
        return false;
    const std::string p = paths_.front();
    paths_.pop_front();
    // The empty entry is already used up: with "" and "a" queued, the first dialog is cancelled,
    // leaving path as it was, and the second gives "a".
    if (p.empty())
        return false;
    path = p;
    return true;
}

std::vector<TMessageBoxRequest> TScriptedPrompt::Boxes() const
{
    std::lock_guard lock(mutex_);
    return boxes_;
}

std::vector<TFileDialogRequest> TScriptedPrompt::Dialogs() const
{
    std::lock_guard lock(mutex_);
    return dialogs_;
}

std::vector<std::string> TScriptedPrompt::Texts() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> t;
    for (const auto& b : boxes_)
        t.push_back(b.text);
    return t;
}

void TScriptedPrompt::Clear()
{
    std::lock_guard lock(mutex_);
    answers_.clear();
    paths_.clear();
    filters_.clear();
    boxes_.clear();
    dialogs_.clear();
}
