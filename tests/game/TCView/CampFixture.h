// Set-up of the camp tests: every table, a fresh repaired record, the calculator and the ten
// camps, the alert layer, a pop-up layer that makes windows from the real templates, and a
// random source that counts its draws and hands out queued values.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Configs/GameConfig.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "Managers/TCManager.h"
#include "game/Controls/AlertLayer.h"
#include "game/TablesFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"

// Queued values first, then 100 (never an unlock) and 0; every draw is counted.
class CountingRandom : public platform::RandomSource {
public:
    std::deque<float> floats;
    std::deque<int> ints;
    int floatDraws = 0, intDraws = 0;
    int NextInt(int lo, int hi) override {
        ++intDraws;
        int v = ints.empty() ? lo : ints.front();
        if (!ints.empty()) ints.pop_front();
        return v < lo ? lo : (v >= hi ? hi - 1 : v);
    }
    float NextFloat(float, float) override {
        ++floatDraws;
        float v = floats.empty() ? 100.0f : floats.front();
        if (!floats.empty()) floats.pop_front();
        return v;
    }
};

class CampFixture : public TablesFixture {
protected:
    static void SetUpTestSuite() {
        platform::Resources::root = VG_SOURCE_DIR "/resources";
        TablesFixture::SetUpTestSuite();
    }

    void SetUp() override {
        platform::Engine::Get().Reset();
        platform::Resources::root = VG_SOURCE_DIR "/resources";
        GameConfig::Instance = tables_;
        random_ = std::make_shared<CountingRandom>();
        platform::Random::SetSource(random_);
        user_ = platform::Engine::Get().CreateObject("UserControl")->AddComponent<UserControl>();
        ASSERT_NE(MakeAlertLayer(), nullptr);
        FreshRecord(*user_);
        user_->m_TCManager = std::make_unique<TCManager>();
    }
    void TearDown() override {
        platform::Random::SetSource(nullptr);
        platform::Engine::Get().Reset();
    }

    SavedData& Data() { return *user_->GetSData(); }
    TCManager& Camps() { return *user_->GetTCManager(); }
    static void Tick(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 45.0f) platform::Engine::Get().Tick(1.0f / 45.0f);
    }
    // The pop-up layer under a canvas, with its backdrop, as the main scene has it.
    static UIControl* MakePopupLayer() {
        nlohmann::json tree =
            nlohmann::json::parse(R"({"name": "PopupCanvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "UIControl", "components": [{"type": "UIControl"}], "children": [
              {"name": "ButtonBG", "active": false, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
        platform::GameObject* go = platform::Layouts::Build(tree, nullptr);
        return go ? go->Find("UIControl")->GetComponent<UIControl>() : nullptr;
    }
    static std::string Label(platform::GameObject* root, const std::string& path) {
        platform::GameObject* o = root ? root->Find(path) : nullptr;
        platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }

    std::shared_ptr<CountingRandom> random_;
    UserControl* user_ = nullptr;
};
