#include "settings/MemberPassword.h"
#include "settings/MemorySecretStore.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace MemberSettingsTest {

TEST(MemberSettings, HostAndLoginIdLiveInTheSettingsAndThePasswordOnlyInTheSecretStore)
{
    TMemorySettingsStore store;
    TMemorySecretStore secrets;
    TScriptedPrompt prompt;
    {
        TZUFIniFile ini(store);
        EXPECT_EQ(ini.ServiceHost, "");
        EXPECT_EQ(ini.MemberLoginId, "");
        ini.ServiceHost = "members.example.com";
        ini.MemberLoginId = "fe-0815";
        TMemberPassword password(secrets);
        EXPECT_TRUE(password.Set("pw-Zq8#x"));
        EXPECT_FALSE(password.HeldInMemory());
    }
    EXPECT_FALSE(store.HoldsText("pw-Zq8#x"));
    std::string stored;
    EXPECT_TRUE(secrets.ReadSecret(MemberPasswordSecretName, stored));
    EXPECT_EQ(stored, "pw-Zq8#x");

    TZUFIniFile again(store);
    EXPECT_EQ(again.ServiceHost, "members.example.com");
    EXPECT_EQ(again.MemberLoginId, "fe-0815");
    TMemberPassword password(secrets);
    EXPECT_EQ(password.Get().Text(), "pw-Zq8#x");
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST(MemberSettings, WithoutAKeyringThePasswordLastsOnlyForTheRun)
{
    TMemorySecretStore secrets;
    secrets.SetUnavailable(true);
    {
        TMemberPassword password(secrets);
        EXPECT_EQ(password.Get().Text(), "");
        EXPECT_FALSE(password.Set("pw-run-only"));
        EXPECT_TRUE(password.HeldInMemory());
        EXPECT_EQ(password.Get().Text(), "pw-run-only");
        // The keyring answers again: the next password goes there.
        secrets.SetUnavailable(false);
        EXPECT_TRUE(password.Set("pw-kept"));
        EXPECT_FALSE(password.HeldInMemory());
        EXPECT_EQ(password.Get().Text(), "pw-kept");
    }
    secrets.SetUnavailable(true);
    TMemberPassword nextStart(secrets);
    EXPECT_EQ(nextStart.Get().Text(), "");
}

}  // namespace MemberSettingsTest
