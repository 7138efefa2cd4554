#include "lang/MessageIndex.h"

TMessageIndex::TMessageIndex(std::shared_ptr<const TLineList> lines) : lines_(std::move(lines))
{
    for (size_t i = 0; i < lines_->size(); ++i) {
        const std::string& line = (*lines_)[i];
        if (line.empty() || line.find("//") != std::string::npos)
            continue;
        anyEntryLine_ = true;
        entries_.emplace(TCharSet::LineKey(line), i);
    }
}

void TMessageIndex::GetText(int id, std::string& text, int column) const
{
    std::string key;
    TCharSet::GetMessageKey(id, key);
    if (key == MarkerNoKey) {
        text = MarkerNoKey;
        return;
    }
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        text = anyEntryLine_ ? MarkerNoEntry : "";
        return;
    }
    TCharSet::GetEntryText(*lines_, it->second, text, column);
}
