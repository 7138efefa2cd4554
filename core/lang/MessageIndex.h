// The entries of a language file's lines by key, so that a lookup reads one
// entry instead of scanning the whole file: for each key the first line that
// carries it, as the scan from the top finds it. Built once for a line list;
// GetText gives what TCharSet::GetText gives on the same lines.
#pragma once

#include "lang/CharSet.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

class TMessageIndex {
public:
    explicit TMessageIndex(std::shared_ptr<const TLineList> lines);

    // Text of the ID's entry in column, or a result marker.
    void GetText(int id, std::string& text, int column) const;
    const std::shared_ptr<const TLineList>& Lines() const { return lines_; }

private:
    std::shared_ptr<const TLineList> lines_;
    std::unordered_map<std::string, size_t> entries_;
    bool anyEntryLine_ = false;  // a line that is neither empty nor a comment
};
