// The save file: its exact one-line text, atomic replacement, unreadable saves set aside and
// read as no record, and server replies decoded all or nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Common/ToolsJson.h"
#include "Datas/HeroData.h"
#include "Datas/SavedData.h"
#include "TestSupport.h"
#include "platform/services/Files.h"

namespace {

using platform::Files;

class ToolsJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        // The save folder is a static shared with every other test, so TearDown has to restore it.
        savedPath = ToolsJson::fullPath;
        ToolsJson::fullPath = dir + "/";
    }
    void TearDown() override {
        ToolsJson::fullPath = savedPath;
        // A step left set to fail would break the writes of whichever test runs next.
        Files::failStep = Files::Step::None;
    }
    std::string File(const std::string& name) const { return dir + "/" + name; }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    // An absent file reads as a marker text, so a failed comparison prints something clear.
    std::string Get(const std::string& name) const {
        return Files::ReadAll(File(name)).value_or("<missing>");
    }
    ScratchDir scratch{"vg-toolsjson"};
    std::string dir = scratch.path(), savedPath;
};

// The values probe the number format: 0.1f has no exact binary form and must still be written as
// 0.1, and n holds a whole number that must appear as 2.0, while the integers l and a get no
// decimals. The map s becomes a list of Key/Value pairs.
HeroData ExampleHero() {
    HeroData h;
    h.l = 3;
    h.t = 0.1f;
    h.a = 1;
    h.n = 2;
    h.s[4010001] = 2;
    return h;
}

TEST_F(ToolsJsonTest, SavesTheOneLineFormAndLoadsItBack) {
    HeroData h = ExampleHero();
    auto status = ToolsJson::SaveJsonFile(&h, ToolsJson::savedDataName);
    ASSERT_TRUE(status.ok) << status.error;
    EXPECT_EQ(Get("SData.txt"), R"({"l":3,"t":0.1,"a":1,"n":2.0,"s":[{"Key":4010001,"Value":2}]})");
    auto back = ToolsJson::LoadJsonFile<HeroData>("SData.txt");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, h);
    // Nothing to save, or no name: no file is touched.
    EXPECT_TRUE(ToolsJson::SaveJsonFile<HeroData>(nullptr, "other.txt").ok);
    EXPECT_TRUE(ToolsJson::SaveJsonFile(&h, "").ok);
    // The listing also shows that the successful save left no temporary file behind.
    EXPECT_EQ(Files::List(dir), std::vector<std::string>{"SData.txt"});
}

TEST_F(ToolsJsonTest, AFailedWriteKeepsTheOldSaveAndReportsIt) {
    HeroData h = ExampleHero();
    Put("SData.txt", "previous bytes");
    // Breaks the save at the step that would replace the old file, the last moment at which the
    // old bytes can still be kept.
    Files::failStep = Files::Step::Rename;
    auto status = ToolsJson::SaveJsonFile(&h, "SData.txt");
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.error.find("SData.txt"), std::string::npos);
    EXPECT_EQ(Get("SData.txt"), "previous bytes");
    EXPECT_EQ(Files::List(dir), std::vector<std::string>{"SData.txt"});
    // A folder that does not exist fails the same way.
    ToolsJson::fullPath = dir + "/missing/";
    // Cleared so that the missing folder is the only cause of this failure.
    Files::failStep = Files::Step::None;
    EXPECT_FALSE(ToolsJson::SaveJsonFile(&h, "SData.txt").ok);
}

TEST_F(ToolsJsonTest, AnUnreadableSaveIsSetAsideAndReadsAsNull) {
    // An enum name the code does not know makes the whole record unreadable.
    Put("SData.txt", R"({"IsGameState":"Bogus"})");
    EXPECT_FALSE(ToolsJson::LoadJsonFile<SavedData>("SData.txt"));
    EXPECT_FALSE(Files::Exists(File("SData.txt")));
    auto names = Files::List(dir);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("SData.txt.unreadable-", 0), 0u) << names[0];
    // The prefix "SData.txt.unreadable-" is 9 + 12 = 21 characters long, so the rest starts with
    // the time in seconds. stoll stops at the first non-digit, so a suffix would do no harm.
    EXPECT_GT(std::stoll(names[0].substr(21)), 1600000000LL);
    EXPECT_EQ(Get(names[0]), R"({"IsGameState":"Bogus"})");
    // A second one in the same second is kept too.
    Put("SData.txt", "{");
    EXPECT_FALSE(ToolsJson::LoadJsonFile<SavedData>("SData.txt"));
    // Two files mean the second name differed from the first; a clash would have overwritten the
    // earlier save.
    EXPECT_EQ(Files::List(dir).size(), 2u);
    // No file: null, and nothing is created.
    EXPECT_FALSE(ToolsJson::LoadJsonFile<SavedData>("none.txt"));
    EXPECT_EQ(Files::List(dir).size(), 2u);
}

TEST_F(ToolsJsonTest, SaveFileReadingCases) {
    struct Case {
        const char* text;
        bool loads;
    };
    // In order: an unknown enum name and a string in place of a number refuse the whole file, even
    // with a good MaxLayer beside them; an unknown member is skipped; a byte order mark is
    // accepted; a repeated key is refused rather than letting the last value win.
    const Case cases[] = {
        {R"({"IsGameState":"NoSuchState","MaxLayer":3})", false},
        {R"({"SVolume":"5"})", false},
        {R"({"MaxLayer":3,"NotAMember":{"x":[1,2]}})", true},
        {"\xEF\xBB\xBF{\"MaxLayer\":3}", true},
        {R"({"MaxLayer":3,"MaxLayer":4})", false},
    };
    for (const auto& c : cases) {
        Put("SData.txt", c.text);
        auto data = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
        EXPECT_EQ(static_cast<bool>(data), c.loads) << c.text;
        if (data) {
            EXPECT_EQ(data->MaxLayer, 3);
            EXPECT_EQ(data->SVolume, 50);  // missing: the constructor's value
        }
    }
}

TEST_F(ToolsJsonTest, DecodeAndDelete) {
    auto h = ToolsJson::JsonDecode<HeroData>(R"({"l":5, "s":[{"Key":1,"Value":2}], "extra":"x"})");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->l, 5);
    // Absent from the text, so it keeps the constructor's value.
    EXPECT_EQ(h->a, 1);
    EXPECT_EQ(h->s.at(1), 2);
    // One member of the wrong type gives null, not a half-filled object.
    EXPECT_FALSE(ToolsJson::JsonDecode<HeroData>(R"({"l":"5"})"));
    EXPECT_FALSE(ToolsJson::JsonDecode<HeroData>("<html>502</html>"));

    Put("SData.txt", "x");
    EXPECT_TRUE(ToolsJson::DelFile(File("SData.txt")));
    // False because the file is already gone: the result tells whether something was deleted.
    EXPECT_FALSE(ToolsJson::DelFile(File("SData.txt")));
}

}  // namespace
