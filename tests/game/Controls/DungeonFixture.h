// Set-up of the tower tests: every table with the real unit templates, a fresh player record with
// its bonuses, the real tower layout, a main camera with its control, scripted draws and frames
// of 1/45 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Configs/GameConfig.h"
#include "Controls/DamageNumberControl.h"
#include "Controls/DungeonControl.h"
#include "Controls/DungeonLinks.h"
#include "Controls/HeroControl.h"
#include "Controls/HomeControl.h"
#include "Controls/LayerControl.h"
#include "Controls/MonsterControl.h"
#include "Controls/RotationControl.h"
#include "Controls/UserControl.h"
#include "Items/LayerItem.h"
#include "Managers/CalcManager.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/services/Random.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/world/DoorProp.h"
#include "platform/world/MonsterRig.h"
#include "platform/world/Physics2D.h"
#include "platform/world/TextMesh.h"
#include "platform/world/Tweens.h"

// Prepares the process-wide state the tower code reads, and offers helpers to build the tower, its
// camera or a lone hero and to run frames. SetUp clears the engine services, then installs the
// tables, the scripted draws and the player record, and last computes the bonuses. A test normally
// adjusts the record through D(), calls MakeTower, and moves time on with Tick or Seconds.
// GameConfig::Instance and UserControl::Instance point at objects the fixtures hold, so nothing in
// the scene may outlive them.
class DungeonFixture : public TablesFixture {
public:
    static constexpr float kFrame = 1.0f / 45.0f;

protected:
    static void SetUpTestSuite() {
        // Set before the base class loads its tables, so that resource paths already resolve.
        platform::Resources::root = VG_SOURCE_DIR "/resources";
        TablesFixture::SetUpTestSuite();
    }

    void SetUp() override {
        Clean();
        GameConfig::Instance = tables_;
        tables_->m_CurrentTimer = 1;
        platform::Time::realtimeSinceStartup = 0;
        random_ = std::make_shared<platform::ScriptedRandom>();
        platform::Random::SetSource(random_);
        user_ = std::make_unique<UserControl>();
        UserControl::Instance = user_.get();
        FreshRecord(*user_);
        // Calc has to follow FreshRecord, because the bonuses are worked out from the record.
        user_->m_CalcManager->Calc(CalcType::Init);
    }
    void TearDown() override {
        // The scene goes first, while the player record still exists: objects being destroyed can
        // still read it, as heroes do for the game state.
        Clean();
        UserControl::Instance = nullptr;
        user_.reset();
        platform::Random::SetSource(nullptr);
    }
    static void Clean() {
        platform::Engine::Get().Reset();
        platform::Tweens::KillAll();
        platform::Input::Reset();
        platform::EventSystem::Reset();
        platform::Physics2D::Reset();
    }

    SavedData& D() { return *user_->m_SData; }

    // The camera at the top of the tower, its control enabled.
    RotationControl* MakeCamera() {
        auto* cam = platform::Layouts::Build(nlohmann::json::parse(R"({"name": "Main Camera", "tag": "MainCamera",
            "position": [8.5, -12.25, -5], "components": [{"type": "Camera", "orthographicSize": 6.8},
            {"type": "RotationControl"}]})"), nullptr);
        return cam->GetComponent<RotationControl>();
    }
    // The real tower with MaxLayer at maxLayer, after its first frame.
    DungeonControl* MakeTower(int maxLayer) {
        // Written before the layout is built, because the tower takes its depth from the record
        // when it starts.
        D().MaxLayer = maxLayer;
        platform::Template t = platform::Layouts::LoadTemplate("Prefabs/Dungeon/Dungeon");
        // Reports the failure and returns null below; the ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(t.tree) << "no tower layout";
        if (!t.tree) return nullptr;
        platform::GameObject* tower = platform::Layouts::Build(*t.tree, nullptr);
        Tick();
        return tower->GetComponent<DungeonControl>();
    }
    // A bare hero of the given layer under parent (for the tower's operations).
    HeroControl* MakeHero(platform::GameObject* parent, int layerNum) {
        platform::GameObject* o = platform::Engine::Get().CreateObject("Hero", parent);
        auto* h = o->AddComponent<HeroControl>();
        // The unit is filled by hand and AddCharacter is bypassed, so this hero does not raise the
        // tower's counters.
        h->m_Unit = std::make_unique<Unit>();
        h->m_Unit->layerNum = layerNum;
        h->m_Unit->id = 1010000;
        return h;
    }
    static float WorldY(platform::GameObject* o) { return o->transform()->position().y; }
    static std::string Label(LayerControl* l) {
        return l->m_LayerItem->m_LayerNumText ? l->m_LayerItem->m_LayerNumText->text : "";
    }
    static void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Get().Tick(kFrame);
    }
    // Rounds to the nearest whole frame: 0.2 s gives 9 frames.
    static void Seconds(float s) { Tick(static_cast<int>(s * 45 + 0.5f)); }

    // Shared with the random service, so a test can still script draws after SetUp.
    std::shared_ptr<platform::ScriptedRandom> random_;
    std::unique_ptr<UserControl> user_;
};
