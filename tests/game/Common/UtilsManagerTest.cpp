// The device identifier: made once, kept in the preferences, new after the store is cleared.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Common/UtilsManager.h"
#include "TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/services/Preferences.h"

namespace {

// Runs against a preferences store in a scratch folder, so the data path is redirected before the
// first call and restored after the last. The identifier is read back from the call, from the
// shared store and from the file, then the store is cleared to force a new one.
TEST(UtilsManagerTest, GuidIsKeptUntilThePreferencesAreCleared) {
    ScratchDir scratch("vg-guid");
    const std::string& dir = scratch.path();
    ASSERT_FALSE(dir.empty());
    std::string saved = platform::Application::persistentDataPath;
    platform::Application::persistentDataPath = dir;

    std::string first = UtilsManager::GetGUID();
    EXPECT_TRUE(std::regex_match(first, std::regex("Android_[0-9a-f]{32}"))) << first;
    EXPECT_EQ(UtilsManager::GetGUID(), first);
    EXPECT_EQ(platform::Preferences::Get().GetString("VQGUID"), first);
    // A second store object reads the file itself, which shows that the value was written to disk
    // and not just held in memory.
    EXPECT_EQ(platform::Preferences(dir + "/prefs.json").GetString("VQGUID"), first);

    platform::Preferences::Get().DeleteAll();
    std::string second = UtilsManager::GetGUID();
    EXPECT_NE(second, first);
    EXPECT_TRUE(std::regex_match(second, std::regex("Android_[0-9a-f]{32}")));

    // Cleared while the path still points at the scratch folder, so the test's identifier does not
    // stay behind in the shared store.
    platform::Preferences::Get().DeleteAll();
    platform::Application::persistentDataPath = saved;
}

}  // namespace
