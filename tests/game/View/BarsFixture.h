// Set-up of the bar and dialog tests: every table, a login with a server clock at kT, the player
// hub after its first load (ads included), and the main screen's real frame from the Main layout:
// the shell with its bars and tabs, the pop-up manager and the alert layer with its dialogs.
// The clock stands still unless a test moves it; Second() plays one game second.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AD/ADManager.h"
#include "Common/ToolsJson.h"
#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/LoginControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "TestSupport.h"
#include "game/Controls/AlertLayer.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/sdk/AdSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "platform/world/Tweens.h"

class BarsFixture : public TablesFixture {
protected:
    static constexpr int64_t kT = 1767139200;  // 2025-12-31 00:00 UTC

    static void SetUpTestSuite() {
        platform::Resources::root = VG_SOURCE_DIR "/resources";
        TablesFixture::SetUpTestSuite();
    }

    void SetUp() override {
        Clean();
        GameConfig::Instance = tables_;
        tables_->m_CurrentTimer = 1;
        ASSERT_FALSE(scratch_.path().empty());
        user_ = SignIn(scratch_.path(), kT, login_);
        user_->Init(nullptr);
    }
    void TearDown() override { Clean(); }
    static void Clean() {
        platform::Engine::Get().Reset();
        platform::AdSdk::Get().Reset();
        platform::Tweens::KillAll();
        platform::Input::Reset();
        platform::EventSystem::Reset();
    }

    // Builds the three canvases of the Main layout; prepare() runs before they wake. Their
    // controls are activated as the main scene does, then one frame runs the bars' first frame.
    void MakeFrame() {
        nlohmann::json scene;
        ASSERT_TRUE(platform::Layouts::LoadFile(platform::Resources::PathOf("Scenes/Main.json"), scene));
        for (const auto& o : scene["objects"]) {
            const std::string name = o.value("name", "");
            if (name == "Canvas" || name == "PopupCanvas" || name == "TipsCanvas") platform::Layouts::Build(o, nullptr);
        }
        for (const char* path : {"Canvas/BaseControl", "PopupCanvas/UIControl", "TipsCanvas/TipsControl"}) {
            platform::GameObject* o = platform::Engine::Get().Find(path);
            ASSERT_TRUE(o) << path;
            o->SetActive(true);
        }
        Frames(1);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) platform::Engine::Get().Tick(1.0f / 45.0f);
    }
    // One game second: the clock moves to kT + t, the tick counter steps, a frame and then the
    // frames that a delayed recalculation waits for run.
    void Second(int64_t t) {
        SetClock(kT + t);
        ++tables_->m_CurrentTimer;
        Frames(6);
    }
    void SetClock(int64_t t) { login_->m_CheckAntiInfo->Times = t; }
    SavedData& Data() { return *user_->GetSData(); }
    CalcManager& Calc() { return *user_->GetCalcManager(); }

    static platform::GameObject* Find(const std::string& path) { return platform::Engine::Get().Find(path); }
    // The text at a path; "<missing>" when there is no label.
    static std::string TextAt(const std::string& path) {
        platform::GameObject* o = Find(path);
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
    static bool Shown(const std::string& path) {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // A tap on the centre of a shown button, as a player makes it: the button must be the one
    // the tap lands on. Two frames (press, release).
    static void Click(const std::string& path) {
        using namespace platform;
        GameObject* o = Find(path);
        ASSERT_TRUE(o) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        auto* sel = o->GetComponent<Selectable>();
        ASSERT_TRUE(sel && sel->IsInteractable()) << path;
        Canvas::ForceUpdateCanvases();
        Vector2 c;
        bool found = false;
        UiTree::Walk([&](const UiNode& n) {
            if (n.obj != o) return;
            Vector2 k[4];
            n.Corners(n.rect, k);
            c = {(k[0].x + k[2].x) * 0.5f, (k[0].y + k[2].y) * 0.5f};
            found = true;
        });
        ASSERT_TRUE(found) << path;
        GameObject* top = UiTree::HitTest(c);
        ASSERT_TRUE(top && EventSystem::ClickTarget(top) == sel) << path << " is covered by " << (top ? top->name : "nothing");
        Input::QueueFrames({{InputEvent{InputEvent::Kind::Down, c, 0, {}}}, {InputEvent{InputEvent::Kind::Up, c, 0, {}}}});
        Frames(2);
    }

    ScratchDir scratch_{"vg-bars"};
    LoginControl* login_ = nullptr;
    UserControl* user_ = nullptr;
};
