// Set-up of the hero and building tab tests: the tower fixture's tables, record and scripted draws,
// the real tower, and the main screen's shell and alert layer from the Main layout. Game seconds
// are stepped one by one, so the tabs' once-a-second work runs exactly when a test says.
#pragma once

#include <string>
#include <vector>

#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "View/BuildingView.h"
#include "View/HeroView.h"
#include "game/Controls/AlertLayer.h"
#include "game/Controls/DungeonFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class HeroViewFixture : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        tables_->m_CurrentTimer = 0;
        random_->floats.assign(200, 50.0f);  // every draw loses unless a test says otherwise
    }

    // The tower with maxLayer, then the shell and the alert layer, after their first frame.
    void BuildMain(int maxLayer = 3) {
        tower = MakeTower(maxLayer);
        nlohmann::json scene;
        ASSERT_TRUE(platform::Layouts::LoadFile(VG_SOURCE_DIR "/resources/Scenes/Main.json", scene));
        for (auto& o : scene["objects"])
            if (o["name"] == "Canvas" || o["name"] == "TipsCanvas") platform::Layouts::Build(o, nullptr);
        for (const char* p : {"Canvas/BaseControl", "TipsCanvas/TipsControl"}) {
            platform::GameObject* c = platform::Engine::Get().Find(p);
            ASSERT_NE(c, nullptr) << p;
            c->SetActive(true);
        }
        Tick();
        heroes = BaseControl::Instance->GetTabComponent<HeroView>(ViewType::HeroView);
        buildings = BaseControl::Instance->GetTabComponent<BuildingView>(ViewType::BuildingView);
        ASSERT_TRUE(heroes && buildings);
    }
    // One game second: the tick counter moves on and a frame runs.
    void Second() {
        ++tables_->m_CurrentTimer;
        Tick();
    }
    static platform::GameObject* Find(const std::string& path) { return platform::Engine::Get().Find(path); }
    static std::string Label(const std::string& path) {
        platform::GameObject* o = Find(path);
        platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
    static bool Shown(const std::string& path) {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    static bool Interactable(const std::string& path) {
        platform::GameObject* o = Find(path);
        auto* b = o ? o->GetComponent<platform::Button>() : nullptr;
        return b && b->interactable;
    }
    static void Press(const std::string& path) {
        platform::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<platform::Button>()->OnPointerClick();
    }
    static bool Dot(const char* button) {
        return Shown(std::string("Canvas/BaseControl/ButtonBarView/View/") + button + "/RedDot");
    }
    // Heroes standing under a place (the home or a layer), of any kind.
    static int HeroesAt(platform::GameObject* place) {
        int n = 0;
        for (const auto& c : place->children())
            if (c->GetComponent<HeroControl>() && !c->IsBeingDestroyed()) ++n;
        return n;
    }
    platform::GameObject* Home() const { return tower->m_Home->gameObject(); }

    DungeonControl* tower = nullptr;
    HeroView* heroes = nullptr;
    BuildingView* buildings = nullptr;
};

inline const std::string kHeroView = "Canvas/BaseControl/HeroView/View/";
inline const std::string kHeroRows = kHeroView + "Scroll View/Viewport/Content/";
inline const std::string kBuildingRows = "Canvas/BaseControl/BuildingView/View/Scroll View/Viewport/Content/";
