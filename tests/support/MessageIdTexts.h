// Message texts for tests that tell boxes apart by message ID: while the object
// lives, the text of every message ID is "#<id>" (so a box text names its
// message, with or without values to fill).
#pragma once

#include <string>

class TMessageIdTexts {
public:
    TMessageIdTexts();
    ~TMessageIdTexts();
    TMessageIdTexts(const TMessageIdTexts&) = delete;
    TMessageIdTexts& operator=(const TMessageIdTexts&) = delete;
};

// "#<id>": the text a box shows for message id under TMessageIdTexts.
std::string MsgId(int id);
