// A log-analysis page core over memory settings, for the card builders'
// tests: lists one card from given records through the page's list-up and
// reads back its result code (from the one box), rows and count label.
#pragma once

#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisCore.h"
#include "param/ZufParamData.h"
#include "report/PicsvData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "LogCardRecords.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using TCardCells = std::vector<std::vector<std::string>>;

struct TLogCardPage {
    TMessageIds ids;
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TZUFIniFile ini{store};
    TZUFParamData set2, set4;
    TLogAnalysisCore page{ini, set2, set4};

    // texts: messages that read otherwise than "#<id>" (those that take values).
    explicit TLogCardPage(const std::map<int, std::string>& texts = {}) : ids(texts) { page.SetColumnCaptions(); }

    // Clears the page and lists only the card, for the model, from the records:
    // the card's code as the list-up's box reports it (0 when it listed).
    int ListUp(LogCard card, const TParamRecordList& records, const std::string& model = "KX-4712")
    {
        set2.Records = records;
        page.BrowseTargets = {GetMessageText(LogCardNameId(card))};
        page.Clear(false);
        prompt.Clear();
        page.ListUp(model, picsv_data_struct{});
        EXPECT_FALSE(prompt.Boxes().empty());
        const std::string box = prompt.Boxes().empty() ? std::string() : prompt.Boxes().back().text;
        for (int code = 1; code <= 3; ++code)
            if (box.find(TMessageIds::Text(1483 + code)) != std::string::npos)
                return code;
        return box == TMessageIds::Text(1451) ? 0 : -1;
    }

    // The sub-items of every row, in list order.
    TCardCells Cells(LogCard card) const
    {
        TCardCells cells;
        for (const TLogCardRow& row : page.Lists[card].Rows)
            cells.push_back(row.SubItems);
        return cells;
    }

    // One column of every row (k: sub-item k - 1).
    std::vector<std::string> Column(LogCard card, size_t k) const
    {
        std::vector<std::string> cells;
        for (size_t r = 0; r < page.Lists[card].Rows.size(); ++r)
            cells.push_back(page.Lists[card].Cell(r, k));
        return cells;
    }

    std::vector<int64_t> Data(LogCard card) const
    {
        std::vector<int64_t> data;
        for (const TLogCardRow& row : page.Lists[card].Rows)
            data.push_back(row.Data);
        return data;
    }

    std::string Count(const char* label) const { return page.CountLabels.at(label); }
};

// A list-up the card refuses: its code, and the card left as the clearing left it.
struct TRefusedCase {
    const char* what;
    TParamRecordList records;
    int code;
};

inline void ExpectRefused(LogCard card, const char* countLabel, const std::vector<TRefusedCase>& cases)
{
    for (const TRefusedCase& c : cases) {
        TLogCardPage f;
        EXPECT_EQ(f.ListUp(card, c.records), c.code) << c.what;
        EXPECT_TRUE(f.page.Lists[card].Rows.empty()) << c.what;
        EXPECT_EQ(f.Count(countLabel), "-") << c.what;
    }
}
