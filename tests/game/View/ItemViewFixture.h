// The item, store and chest panels on the real Main layout and tables: a repaired record, a
// server clock the test sets, scripted draws, and game seconds the test advances by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/LoginControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/CheckAntiInfo.h"
#include "Managers/CalcManager.h"
#include "Managers/NoviceManager.h"
#include "game/Controls/AlertLayer.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "platform/world/Tweens.h"

// Gives each panel test a freshly built Main scene and short ways to drive and read it. SetUp
// empties the engine, points resources at the source tree, creates the login and user objects and
// then builds the canvases, whose controls wake only after a first frame. Time moves by hand: Tick
// runs frames alone, while Second also moves the server clock and the tick counter. The static
// readers look objects up by path at each call, and TearDown puts the random source and resource
// root back.
class PanelFixture : public TablesFixture {
protected:
    static constexpr int64_t kT0 = 1767139200;  // 2025-12-31 00:00 UTC

    void SetUp() override {
        // Engine, tweens, input and event state outlive a test, so leftovers go before anything
        // new is created.
        Clean();
        oldRoot_ = platform::Resources::root;
        platform::Resources::root = VG_SOURCE_DIR "/resources";
        GameConfig::Instance = tables_;
        tables_->m_CurrentTimer = 1;
        tables_->m_ItemConfig.m_ItemPoints.clear();
        platform::Time::realtimeSinceStartup = 0;
        random_ = std::make_shared<platform::ScriptedRandom>();
        // The source is shared with random_, so a test can still script draws after SetUp.
        platform::Random::SetSource(random_);
        login_ = platform::Engine::Get().CreateObject("LoginControl")->AddComponent<LoginControl>();
        login_->m_CheckAntiInfo->Times = kT0;
        user_ = platform::Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
        FreshRecord(*user_);
        user_->m_NoviceManager = std::make_unique<NoviceManager>();
        BuildMain();
    }
    void TearDown() override {
        platform::Random::SetSource(nullptr);
        Clean();
        platform::Resources::root = oldRoot_;
    }
    static void Clean() {
        platform::Engine::Get().Reset();
        platform::Tweens::KillAll();
        platform::Input::Reset();
        platform::EventSystem::Reset();
    }

    // Main's three canvases, their controls switched on as the scene does once the save is read.
    void BuildMain() {
        nlohmann::json scene;
        // A failed ASSERT returns from BuildMain only, but a fatal failure during SetUp also makes
        // gtest skip the test body.
        ASSERT_TRUE(platform::Layouts::LoadFile(VG_SOURCE_DIR "/resources/Scenes/Main.json", scene));
        for (auto& o : scene["objects"])
            if (o["name"] == "Canvas" || o["name"] == "PopupCanvas" || o["name"] == "TipsCanvas")
                platform::Layouts::Build(o, nullptr);
        Tick();
        for (const char* p : {"Canvas/BaseControl", "PopupCanvas/UIControl", "TipsCanvas/TipsControl"})
            if (platform::GameObject* c = Find(p)) c->SetActive(true);
        Tick();
    }

    // Frames of 1/45 s that leave the server clock alone; only Second moves it.
    static void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Get().Tick(1.0f / 45.0f);
    }
    // One game second: the server clock and the tick counter move on, then a frame runs.
    void Second() {
        // Both counters move before the frame, so its per-second work sees the new time: from kT0
        // and 1 to kT0 + 1 and 2.
        login_->m_CheckAntiInfo->Times += 1;
        tables_->m_CurrentTimer += 1;
        Tick();
    }
    int64_t Now() const { return user_->GetTime(); }

    static platform::GameObject* Find(const std::string& path) { return platform::Engine::Get().Find(path); }
    static std::string Label(const std::string& path) {
        platform::GameObject* o = Find(path);
        platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr;
        // The marker carries the path, so a comparison against a missing label fails with the
        // place named.
        return t ? t->text : "<missing " + path + ">";
    }
    static bool Shown(const std::string& path) {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    static bool Interactable(const std::string& path) {
        platform::GameObject* o = Find(path);
        platform::Button* b = o ? o->GetComponent<platform::Button>() : nullptr;
        return b && b->interactable;
    }
    // Calls the button's click handler directly, with no pointer input. The ASSERT leaves Press
    // alone, so the calling test carries on after a missing path.
    static void Press(const std::string& path) {
        platform::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<platform::Button>()->OnPointerClick();
    }
    // Takes the alerts (AlertTexts) down.
    static void ClearAlerts() {
        if (!TipsControl::Instance) return;
        for (const auto& c : TipsControl::Instance->gameObject()->children())
            if (c->name.ends_with("(Clone)")) platform::Engine::Get().Destroy(c.get());
        Tick();
    }

    SavedData& Data() { return *user_->GetSData(); }
    ItemData& Item(int id) { return Data().ItemDatas[id]; }
    int MaxLevel(int id) const { return tables_->m_ItemLevelConfig.GetMaxLevel(id); }

    std::shared_ptr<platform::ScriptedRandom> random_;
    // Components belong to engine objects, so both pointers are dead after Clean.
    LoginControl* login_ = nullptr;
    UserControl* user_ = nullptr;
    std::string oldRoot_;
};
