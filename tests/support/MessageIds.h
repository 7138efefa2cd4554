// Message texts that name their own ID: while an object lives, every message
// ID of the key table reads "#<id>" (for example "#1301"), so tests can tell
// which message a box showed without the real language file. Single texts can
// be given instead, for messages that take values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class TMessageIds {
public:
    explicit TMessageIds(const std::map<int, std::string>& texts = {});
    ~TMessageIds();
    TMessageIds(const TMessageIds&) = delete;
    TMessageIds& operator=(const TMessageIds&) = delete;

    // "#<id>", the text a message reads while the object lives.
    static std::string Text(int id);

private:
    std::shared_ptr<const std::vector<std::string>> previousLines_;
    int previousColumn_ = 0;
};
