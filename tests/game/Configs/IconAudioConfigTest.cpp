// Icons, floating-number templates and sounds by key, loaded from a scratch resource folder
// that holds only some of the files: the rest must come back null.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Configs/AudioClipConfig.h"
#include "Configs/IconConfig.h"
#include "TestSupport.h"
#include "platform/engine/Layouts.h"

namespace fs = std::filesystem;

namespace {

// Resources::root is static, so its old value is saved and put back after each test. scratch must
// stay declared before dir: members are initialised in declaration order, and dir takes its path
// from scratch.
class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the writes: with an empty dir, dir / rel would be relative to the
        // working directory.
        ASSERT_FALSE(dir.empty());
        // A PNG needs its signature and IHDR header (1x1); a WAV its RIFF/WAVE header.
        Write("Art/Common/GC.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1", 24));
        // The length is passed because the bytes contain NULs, where a constructor taking just the
        // pointer would stop: 4 + 4 + 4 = 12 here, 24 for the PNG.
        Write("Sounds/intro.wav", std::string("RIFF\0\0\0\0WAVE", 12));
        Write("DamageNumbers/SawNeon.json", R"({"name": "SawNeon"})");
        saved = platform::Resources::root;
        platform::Resources::root = dir.string();
    }
    void TearDown() override { platform::Resources::root = saved; }
    void Write(const std::string& rel, const std::string& bytes) {
        fs::create_directories((dir / rel).parent_path());
        // Binary mode keeps the line-end bytes of the PNG signature unchanged. The temporary
        // stream closes at the end of the statement, so the file is complete before a test loads
        // it.
        std::ofstream(dir / rel, std::ios::binary) << bytes;
    }
    ScratchDir scratch{"vg-icons"};
    fs::path dir = scratch.path();
    std::string saved;
};

TEST_F(ResourceFolder, IconsByKey) {
    IconConfig c;
    c.Init();
    std::vector<std::string> keys;
    for (const auto& [k, v] : c.m_Icons) keys.push_back(k);
    const std::vector<std::string> expected = {
        "R",           "C",       "GC",           "GI",       "P",           "CheckGreen",
        "XRed",        "HelpGrey", "female",      "male",     "GreyOutlined", "BlueOutlined",
        "GreenOutlined", "NotUnlocked", "UnlockedNotBuy", "Unlocked", "Buy", "NotUnlocked_b",
        "UnlockedNotBuy_b", "Unlocked_b", "Buy_b", "ToggleOff", "ToggleOn"};
    EXPECT_EQ(keys, expected);
    ASSERT_NE(c.GetIconsByKey("GC"), nullptr);
    EXPECT_EQ(c.GetIconsByKey("GC")->name, "Art/Common/GC");
    EXPECT_EQ(c.GetIconsByKey("GI"), nullptr);  // listed, file missing
    // These keys are not in the table, while GI is listed without a file; a caller gets null
    // either way and cannot tell the two apart.
    for (const char* k : {"Inactive", "Blue", "Green"}) EXPECT_EQ(c.GetIconsByKey(k), nullptr) << k;
}

TEST_F(ResourceFolder, FloatingNumberTemplates) {
    IconConfig c;
    c.Init();
    ASSERT_EQ(c.m_DamageNumbers.size(), 4u);
    EXPECT_EQ(c.m_DamageNumbers.begin()->first, DamageType::BloodSpread);
    EXPECT_EQ(c.GetObj(DamageType::SawNeon).name(), "SawNeon");
    // A template without data comes back as an object whose tree is null, so a caller checks tree
    // and not the object.
    EXPECT_EQ(c.GetObj(DamageType::Comic).tree, nullptr);
    EXPECT_EQ(c.GetObj(DamageType::E).tree, nullptr);
    EXPECT_EQ(c.GetObj(DamageType::End).tree, nullptr);
}

TEST_F(ResourceFolder, SoundsByKind) {
    AudioClipConfig c;
    c.Init();
    ASSERT_EQ(c.m_AudioClipInfos.size(), 11u);
    int v = 1;
    for (const auto& [type, info] : c.m_AudioClipInfos) {
        // v climbs from 1 to 11, so the table must list the kinds in the order of their enum
        // values, without a gap.
        EXPECT_EQ(static_cast<int>(type), v++);
        EXPECT_EQ(info.Type, type);
    }
    EXPECT_EQ(c.m_Clips.begin()->first, "Sounds/BG1");
    EXPECT_EQ(c.m_Clips.size(), 11u);  // missing files are cached too, as null
    ASSERT_NE(c.GetAudioClipByType(AudioClipType::intro), nullptr);
    EXPECT_EQ(c.GetAudioClipByType(AudioClipType::intro)->name, "Sounds/intro");
    EXPECT_EQ(c.GetAudioClipByType(AudioClipType::BG1), nullptr);
    EXPECT_EQ(c.GetAudioClipByType(AudioClipType::Empty), nullptr);
    EXPECT_EQ(c.GetAudioClipByType(AudioClipType::End), nullptr);
    // A path already loaded is taken from the cache.
    c.InitAudioClipInfos(AudioClipType::End, "Sounds/intro");
    // Two nulls would be equal too, but intro was asserted non-null above, so this shows that End
    // got the very clip cached under its path.
    EXPECT_EQ(c.GetAudioClipByType(AudioClipType::End), c.GetAudioClipByType(AudioClipType::intro));
}

}  // namespace
