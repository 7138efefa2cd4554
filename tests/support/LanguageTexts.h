// Loads the built language file in a language for its lifetime, so that
// box texts tell the messages apart and read as the program shows them;
// then the run has the texts it had before. Without the file (core-only
// builds) nothing is loaded, every text stays the same marker and the
// comparisons still hold.
#pragma once

#include "lang/CharSet.h"
#include "lang/MessageText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TLanguageTexts {
public:
    explicit TLanguageTexts(const std::string& language = "English")
        : previousLines_(MessageLines), previousColumn_(MessageColumn)
    {
        const std::filesystem::path file = std::filesystem::path(WYK_BIN_DIR) / "resource.rcm";
        if (!std::filesystem::exists(file))
            return;
        TCharSet lang(language, file);
        if (!lang.Loaded()) {
            ADD_FAILURE() << language << " texts not loaded from " << file;
            return;
        }
        LoadMessageGlobals(lang);
        loaded_ = true;
    }
    ~TLanguageTexts()
    {
        if (!loaded_)
            return;
        if (!previousLines_) {
            FreeMessageList();
            return;
        }
        MessageLines = previousLines_;
        MessageColumn = previousColumn_;
    }
    TLanguageTexts(const TLanguageTexts&) = delete;
    TLanguageTexts& operator=(const TLanguageTexts&) = delete;
    bool Loaded() const { return loaded_; }

private:
    const std::shared_ptr<const std::vector<std::string>> previousLines_;
    const int previousColumn_;
    bool loaded_ = false;
};
