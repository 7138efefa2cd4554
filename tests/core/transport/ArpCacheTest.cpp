#include "transport/ArpCache.h"

#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace ArpCacheTest {

struct TFakeRunner : TProcessRunner {
    bool permitted = true;
    int failures = 0;
    std::vector<std::vector<std::string>> runs;
    bool FlushPermitted() override { return permitted; }
    bool Run(const std::vector<std::string>& argv, int) override
    {
        runs.push_back(argv);
        return static_cast<int>(runs.size()) > failures;
    }
};

struct Fixture {
    TFakeRunner runner;
    TProcessRunner* previous = SetArpFlushRunner(&runner);
    TArpFlushSettings saved = ArpFlushSettings();
    TScriptedPrompt prompt;
    Fixture()
    {
        TArpFlushSettings s;
        s.command = {"/bin/true"};
        s.retryPauseMs = 1;
        SetArpFlushSettings(s);
    }
    ~Fixture()
    {
        SetArpFlushRunner(previous);
        SetArpFlushSettings(saved);
    }
};

TEST(ArpCacheTest, RunsTheCommandOnceWhenItStarts)
{
    Fixture f;
    ClearArpCache();
    ASSERT_EQ(f.runner.runs.size(), 1u);
    EXPECT_EQ(f.runner.runs[0], (std::vector<std::string>{"/bin/true"}));
    EXPECT_TRUE(f.prompt.Boxes().empty());
}

TEST(ArpCacheTest, ThreeFailedStartsShowOneBox)
{
    Fixture f;
    f.runner.failures = 5;
    ClearArpCache();
    EXPECT_EQ(f.runner.runs.size(), 3u);
    ASSERT_EQ(f.prompt.Boxes().size(), 1u);
    EXPECT_EQ(f.prompt.Boxes()[0].text, "CreateProcess error");
    EXPECT_EQ(f.prompt.Boxes()[0].caption, "error");
}

TEST(ArpCacheTest, NothingRunsWhereNotPermittedOrByRelativePath)
{
    Fixture f;
    f.runner.permitted = false;
    ClearArpCache();
    EXPECT_TRUE(f.runner.runs.empty());
    f.runner.permitted = true;
    TArpFlushSettings s;
    s.command = {"ip", "neigh", "flush", "all"};
    SetArpFlushSettings(s);
    ClearArpCache();
    EXPECT_TRUE(f.runner.runs.empty());
    EXPECT_TRUE(f.prompt.Boxes().empty());
}

}  // namespace ArpCacheTest
