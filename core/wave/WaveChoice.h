// A drop-down list of the waveform editor: its items and the selected index.
// Its text is empty exactly while nothing is selected.
#pragma once

#include <string>
#include <vector>

class TWaveChoice {
public:
    explicit TWaveChoice(std::vector<std::string> items) : items_(std::move(items)) {}

    const std::vector<std::string>& Items() const { return items_; }
    // -1 while nothing is selected.
    int Index() const { return index_; }
    // An index outside the items leaves nothing selected.
    void SetIndex(int index) { index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1; }
    std::string Text() const { return index_ < 0 ? std::string() : items_[static_cast<size_t>(index_)]; }

private:
    std::vector<std::string> items_;
    int index_ = -1;
};
