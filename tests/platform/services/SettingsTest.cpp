// Settings over their defaults: no file, a partial file, bad values, a broken file; no message
// ever shows a value (the store token is a secret).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"
#include "platform/services/Settings.h"

using platform::Settings;
namespace fs = std::filesystem;

namespace {

// Runs JSON texts through Settings and checks both the resulting values and the messages. Load
// reads a file and its outcome is seen through Settings::Get, while Parse fills a Settings object
// passed in and needs no file. The shared settings outlive a test, so TearDown puts a
// default-built object back. Files go into a scratch directory that SetUp requires to exist before
// a test body runs.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    void TearDown() override { Settings::Set(Settings{}); }
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned. Each call overwrites the same settings.json.
    std::string Write(const std::string& text) {
        std::string path = (dir_ / "settings.json").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Joined(const Settings::LoadResult& r) {
        std::string all;
        for (auto& m : r.messages) all += m + "\n";
        return all;
    }
    // Must stay declared before dir_, because members are initialised in declaration order and
    // dir_ takes its path from here.
    ScratchDir scratch_{"vg-settings"};
    fs::path dir_ = scratch_.path();
};

void ExpectDefaults(const Settings& s) {
    EXPECT_EQ(s.serverUrl, "http://127.0.0.1:85");
    EXPECT_EQ(s.requestTimeLimit, 15.0);
    EXPECT_EQ(s.complianceResult, 500);
    EXPECT_EQ(s.fontPath, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    // The store credentials are compared by length only, so a failure prints a number and not the
    // value.
    EXPECT_EQ(s.storeClientId.size(), 18u);
    EXPECT_EQ(s.storeClientToken.size(), 40u);
    for (auto& url : s.qqUrls) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST_F(SettingsTest, MissingFileGivesTheDefaults) {
    auto r = Settings::Load((dir_ / "none.json").string());
    EXPECT_FALSE(r.fileFound);
    EXPECT_TRUE(r.messages.empty());
    ExpectDefaults(Settings::Get());
}

TEST_F(SettingsTest, PartialFileOverridesOnlyWhatItNames) {
    auto r = Settings::Load(Write(R"({
        // our own file: comments are allowed
        "serverUrl": "http://10.0.0.2:8585/",
        "requestTimeLimit": 2.5,
        "complianceResult": 9002,
        "QQ_URL_3": "https://groups.example/3",
        "storeClientToken": "abcdefghijabcdefghijabcdefghijabcdefghij"
    })"));
    EXPECT_TRUE(r.fileFound);
    EXPECT_FALSE(r.fileBroken);
    EXPECT_TRUE(r.messages.empty()) << Joined(r);
    const Settings& s = Settings::Get();
    // The slash at the end of the configured address is dropped on loading.
    EXPECT_EQ(s.serverUrl, "http://10.0.0.2:8585");
    EXPECT_EQ(s.requestTimeLimit, 2.5);
    EXPECT_EQ(s.complianceResult, 9002);
    // The keys count from 1 and the array from 0, so QQ_URL_3 lands in qqUrls[2].
    EXPECT_EQ(s.qqUrls[2], "https://groups.example/3");
    EXPECT_EQ(s.qqUrls[0], Settings{}.qqUrls[0]);
    EXPECT_EQ(s.storeClientToken, "abcdefghijabcdefghijabcdefghijabcdefghij");
    EXPECT_EQ(s.fontPath, Settings{}.fontPath);
    EXPECT_EQ(s.adMode, Settings{}.adMode);
}

TEST_F(SettingsTest, BadValuesKeepTheirDefaultAndSayWhich) {
    struct Case {
        const char* json;
        const char* key;
    };
    // Covers wrong types, limits that are not positive, a scheme other than http, an address
    // without a host, a fraction, a number above the 32-bit maximum of 2147483647, and QQ_URL_9,
    // which is reported although its value is a well-formed address.
    const Case cases[] = {
        {R"({"requestTimeLimit": "15"})", "requestTimeLimit"},
        {R"({"requestTimeLimit": 0})", "requestTimeLimit"},
        {R"({"requestTimeLimit": -3})", "requestTimeLimit"},
        {R"({"serverUrl": "ftp://127.0.0.1:85"})", "serverUrl"},
        {R"({"serverUrl": "http://"})", "serverUrl"},
        {R"({"complianceResult": 9002.5})", "complianceResult"},
        {R"({"complianceResult": 99999999999})", "complianceResult"},
        {R"({"storeClientToken": 123456789})", "storeClientToken"},
        {R"({"QQ_URL_8": null})", "QQ_URL_8"},
        {R"({"QQ_URL_9": "https://x.example"})", "QQ_URL_9"},
    };
    for (const Case& c : cases) {
        // A fresh object for each case keeps one case's result from hiding another's. The quoted
        // "15" equals the default limit, so only the message shows that it was rejected.
        Settings s;
        auto r = Settings::Parse(c.json, s, "test");
        ASSERT_EQ(r.messages.size(), 1u) << c.json << "\n" << Joined(r);
        EXPECT_NE(r.messages[0].find(std::string("\"") + c.key + "\""), std::string::npos) << r.messages[0];
        EXPECT_EQ(r.messages[0].find("123456789"), std::string::npos) << r.messages[0];
        EXPECT_FALSE(r.fileBroken);
        ExpectDefaults(s);
    }
}

TEST_F(SettingsTest, BrokenFileGivesAllDefaultsAndAMessageWithoutSecrets) {
    // In order: text cut off inside the token, a trailing comma, an array at the top level, and an
    // empty file. The first two hold a complete serverUrl before the error, yet the defaults are
    // expected, so nothing read before an error may be kept.
    const char* texts[] = {
        "{\n  \"serverUrl\": \"http://10.0.0.2:8585\",\n  \"storeClientToken\": \"TopSecretToken42",
        "{\"serverUrl\": \"http://10.0.0.2:8585\", \"storeClientToken\": \"TopSecretToken42\",}",
        "[\"TopSecretToken42\"]",
        "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto r = Settings::Load(Write(text));
        EXPECT_TRUE(r.fileFound);
        EXPECT_TRUE(r.fileBroken);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].find("TopSecret"), std::string::npos) << r.messages[0];
        ExpectDefaults(Settings::Get());
    }
    auto r = Settings::Load(Write(texts[0]));
    EXPECT_NE(r.messages[0].find("line 3"), std::string::npos) << r.messages[0];
}

TEST_F(SettingsTest, DefaultPathFollowsXdgConfigHome) {
    // The values are copied into strings because setenv may invalidate the pointer getenv
    // returned. An empty copy stands for an unset variable and selects unsetenv below. The checks
    // use EXPECT, which lets the restoring code run even after a failure.
    std::string oldXdg = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Settings::DefaultPath(), "/tmp/xdg/vellumgard/settings.json");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Settings::DefaultPath(), "/home/player/.config/vellumgard/settings.json");
    if (oldXdg.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    if (oldHome.empty())
        unsetenv("HOME");
    else
        setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
