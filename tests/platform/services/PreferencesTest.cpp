// The preferences store: strings by key that persist in the data folder, and delete-all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/services/Preferences.h"

namespace {

using platform::Preferences;
namespace fs = std::filesystem;

// Stores and reloads preferences in a scratch folder that stands in for the application's data
// folder. SetUp swaps persistentDataPath and TearDown puts it back, because the shared store takes
// its location from it. Persistence is shown by opening a second Preferences on the same file, so
// a value can't come from the first one's memory.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        saved = platform::Application::persistentDataPath;
        platform::Application::persistentDataPath = dir;
    }
    void TearDown() override { platform::Application::persistentDataPath = saved; }
    ScratchDir scratch{"vg-prefs"};
    std::string dir = scratch.path(), saved;
};

TEST_F(PreferencesTest, ValuesPersistAndDeleteAllClearsThem) {
    {
        Preferences p(dir + "/prefs.json");
        EXPECT_EQ(p.GetString("PrivacyState", "none"), "none");
        p.SetString("PrivacyState", "PrivacyOK");
        // A key outside ASCII and a value with quotes and a line break must survive the trip
        // through the JSON file.
        p.SetString("新", "a \"b\"\n");
        p.SetString("gone", "1");
        p.DeleteKey("gone");
        EXPECT_TRUE(p.lastStatus().ok);
    }
    Preferences again(dir + "/prefs.json");
    EXPECT_EQ(again.GetString("PrivacyState"), "PrivacyOK");
    EXPECT_EQ(again.GetString("新"), "a \"b\"\n");
    EXPECT_FALSE(again.HasKey("gone"));
    // Clears the values in memory and removes the file too; a fresh store then confirms that
    // nothing comes back.
    again.DeleteAll();
    EXPECT_FALSE(again.HasKey("PrivacyState"));
    EXPECT_FALSE(fs::exists(dir + "/prefs.json"));
    EXPECT_FALSE(Preferences(dir + "/prefs.json").HasKey("PrivacyState"));
}

TEST_F(PreferencesTest, TheSharedStoreFollowsTheDataFolder) {
    Preferences::Get().SetString("k", "v1");
    EXPECT_TRUE(fs::exists(dir + "/prefs.json"));
    std::string other = dir + "/other";
    fs::create_directory(other);
    // The shared store notices the new path on the next Get: k is absent there and is back once
    // the path returns.
    platform::Application::persistentDataPath = other;
    EXPECT_FALSE(Preferences::Get().HasKey("k"));
    platform::Application::persistentDataPath = dir;
    EXPECT_EQ(Preferences::Get().GetString("k"), "v1");
}

TEST_F(PreferencesTest, AnUnreadableFileReadsEmptyAndIsKeptAside) {
    std::ofstream(dir + "/prefs.json") << "{ not json";
    // Capturing must begin before the constructor, which reads the file and reports the damaged
    // one.
    testing::internal::CaptureStderr();
    Preferences p(dir + "/prefs.json");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(p.HasKey("k"));
    auto copies = platform::Files::SetAsideCopies(dir + "/prefs.json");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(err.find(copies[0]), std::string::npos) << err;
    std::ifstream kept(copies[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{ not json");
    // With the damaged file moved aside, the store can be written again and the copy keeps the old
    // bytes.
    p.SetString("k", "v");
    EXPECT_EQ(Preferences(dir + "/prefs.json").GetString("k"), "v");
}

}  // namespace
