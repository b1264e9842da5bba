// Resources by path: sprites and clips by file kind, and GetTransformFind's child-or-copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Common/MyResources.h"
#include "TestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layouts.h"

namespace {

namespace fs = std::filesystem;
using platform::Engine;
using platform::GameObject;

class MyResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        ASSERT_FALSE(dir.empty());
        savedRoot = platform::Resources::root;
        // The root is shared by the whole process, so it is saved here and put back in TearDown;
        // otherwise later tests would look in a scratch folder.
        platform::Resources::root = dir;
        fs::create_directories(dir + "/Prefabs/UIControl");
        fs::create_directories(dir + "/Art/Items");
        fs::create_directories(dir + "/Sounds");
    }
    void TearDown() override {
        Engine::Get().Reset();
        platform::Resources::root = savedRoot;
    }
    // Writes raw bytes, untouched by newline conversion. The subfolder must be one that SetUp
    // created, as a stream makes no folders.
    void Put(const std::string& rel, const std::string& bytes) const {
        std::ofstream(dir + "/" + rel, std::ios::binary) << bytes;
    }
    ScratchDir scratch{"vg-res"};
    // Declared after scratch because its initialiser reads scratch.path(); members are initialised
    // in order of declaration.
    std::string dir = scratch.path(), savedRoot;
};

TEST_F(MyResourcesTest, SpritesAndClipsLoadByKindOrAreNull) {
    // A PNG signature and an IHDR chunk of 64 x 32.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20", 24);
    // The string needs its explicit length, as a plain literal would end at the first zero byte: 8
    // of signature, 8 of chunk length and type, 4 of width (0x40 = 64) and 4 of height (0x20 = 32)
    // make 24. No pixels follow, so the size must come from the header alone.
    Put("Art/Items/7010001.png", png);
    Put("Art/Items/broken.png", "not an image");
    Put("Sounds/Pop.wav", std::string("RIFF\0\0\0\0WAVE", 12));
    Put("Sounds/BG1.ogg", "OggS....");

    auto sprite = MyResources::LoadSprite("Art/Items/7010001");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "Art/Items/7010001");
    EXPECT_EQ(sprite->width, 64);
    EXPECT_EQ(sprite->height, 32);
    // Having the right extension is not enough; the content has to be a PNG as well.
    EXPECT_FALSE(MyResources::LoadSprite("Art/Items/broken"));
    EXPECT_FALSE(MyResources::LoadSprite("Art/Items/none"));
    EXPECT_FALSE(MyResources::LoadSprite("Sounds/Pop"));
    ASSERT_TRUE(MyResources::LoadAudioClip("Sounds/Pop"));
    ASSERT_TRUE(MyResources::LoadAudioClip("Sounds/BG1"));
    // The caller gives no extension; the loader finds the .ogg file itself.
    EXPECT_EQ(MyResources::LoadAudioClip("Sounds/BG1")->path, dir + "/Sounds/BG1.ogg");
    EXPECT_FALSE(MyResources::LoadAudioClip("Sounds/none"));
    EXPECT_FALSE(MyResources::LoadAudioClip("Art/Items/7010001"));
}

TEST_F(MyResourcesTest, GetTransformFindReturnsTheChildOrAnInactiveCopy) {
    Put("Prefabs/UIControl/ChestView.json",
        R"({"name":"ChestView","active":true,"children":[{"name":"View"}]})");
    GameObject* parent = Engine::Get().CreateObject("UIControl");
    GameObject* existing = Engine::Get().CreateObject("BonusView", parent);

    // A child of that name wins, and no copy is made.
    EXPECT_EQ(MyResources::GetTransformFind(parent->transform(), "BonusView"), existing->transform());
    EXPECT_EQ(parent->childCount(), 1);

    // Neither a child nor a prefab file: null, and the parent stays as it was.
    EXPECT_EQ(MyResources::GetTransformFind(parent->transform(), "AbyssView"), nullptr);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(MyResources::GetTransformFind(nullptr, "BonusView"), nullptr);

    // No such child, but the prefab file exists, so it is built under the parent. The copy is
    // inactive even though the file says active, which leaves showing it to the caller.
    platform::Transform* copy = MyResources::GetTransformFind(parent->transform(), "ChestView");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent->transform());
    EXPECT_EQ(copy->gameObject()->name, "ChestView(Clone)");
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_NE(copy->Find("View"), nullptr);
    EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(MyResourcesTest, PrefabsLoadAsTemplates) {
    Put("Prefabs/UIControl/Alart.json", R"({"name":"Alart"})");
    EXPECT_EQ(MyResources::LoadPrefabs("Prefabs/UIControl/Alart").name(), "Alart");
    // A missing file gives a template with an empty tree, not an error.
    EXPECT_FALSE(MyResources::LoadPrefabs("Prefabs/UIControl/None").tree);
}

}  // namespace
