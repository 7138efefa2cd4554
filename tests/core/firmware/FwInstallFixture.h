// Shared set-up of the install tests: a fake printer and context, an answering
// prompt, a temporary folder for the chosen files, and message texts that name
// their IDs ("<1301>", "<1890:%d>") so the boxes can be checked.
#pragma once

#include "core/firmware/FakeFwContext.h"
#include "support/FakePrinterAccess.h"
#include "core/firmware/FwImageBuilder.h"
#include "firmware/FwInstallFunction.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

inline std::string NamedMessage(int id)
{
    static const std::set<int> oneInt = {1878, 1890, 1897, 1904, 1910, 1921};
    static const std::set<int> oneText = {1323, 1690, 1884, 1893, 1900, 1908, 1914};
    static const std::set<int> twoTexts = {1894, 1895, 1901, 1907, 1913};
    const std::string n = std::to_string(id);
    if (oneInt.count(id))
        return "<" + n + ":%d>";
    if (oneText.count(id))
        return "<" + n + ":%s>";
    if (twoTexts.count(id))
        return "<" + n + ":%s/%s>";
    return "<" + n + ">";
}

class FwInstallTest : public ::testing::Test {
protected:
    FwInstallTest() { TFwInstallFunction::SetMessageSource(&NamedMessage); }
    ~FwInstallTest() override { TFwInstallFunction::SetMessageSource(nullptr); }

    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path.string();
    }
    // The file the engineer picks, and the answers to the boxes that follow.
    void Pick(const std::string& name, const std::vector<uint8_t>& bytes, std::initializer_list<int> answers)
    {
        prompt.QueuePath(WriteFile(name, bytes));
        for (int a : answers)
            prompt.QueueAnswer(a);
    }
    std::vector<std::string> Texts() const { return prompt.Texts(); }
    std::string LastCaption() const { return prompt.Boxes().empty() ? "" : prompt.Boxes().back().caption; }
    unsigned LastIcon() const { return prompt.Boxes().empty() ? 0 : prompt.Boxes().back().flags & MB_ICONMASK; }
    std::vector<std::string> PutNames() const
    {
        std::vector<std::string> n;
        for (const auto& p : printer.Puts())
            n.push_back(p.first);
        return n;
    }

    TTempDir dir;
    TScriptedPrompt prompt;
    TFakePrinterAccess printer;
    TFakeFwContext context;
    TFwInstallFunction install{printer, context};
};

inline std::vector<uint8_t> WithoutTrailer(std::vector<uint8_t> image)
{
    image.resize(image.size() - 8);
    return image;
}
