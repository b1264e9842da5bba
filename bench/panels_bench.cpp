// The hero and building tabs on the Main layout: filling every row of the hero tab with all 33
// listed heroes owned (37 table rows walked) and of the building tab (goal 0.5 ms each), and the
// once-a-second pass of each (goal 0.1 ms). The auto-summon is off, so the pass does not spawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/UserControl.h"
#include "Datas/SavedData.h"
#include "Managers/CalcManager.h"
#include "View/BuildingView.h"
#include "View/HeroView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"

using namespace platform;

namespace {

// Fixture for the four panel benchmarks: a filled save record, the computed values and the live
// Main layout, with pointers to the two views under test. The benchmarks share this one instance,
// so whatever one of them changes is still there for the next.
struct Panels {
    GameConfig tables;
    UserControl user;
    HeroView* heroes = nullptr;
    BuildingView* buildings = nullptr;

    Panels() {
        Resources::root = VG_RESOURCES_DIR;
        // The game code reaches its tables and user through these static pointers, so each is set
        // before the first call that may read it.
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        UserControl::Instance = &user;
        user.m_SData = std::make_unique<SavedData>();
        SavedData& d = *user.m_SData;
        d.CheckData();
        // The loops only edit entries that already exist, so they have to follow CheckData.
        for (auto it = d.HeroDatas.begin(); it != d.HeroDatas.end(); ++it) {
            it.value().l = 900;
            it.value().a = 0;
            for (auto s = it.value().s.begin(); s != it.value().s.end(); ++s) s.value() = 12;
        }
        for (auto it = d.BuildingDatas.begin(); it != d.BuildingDatas.end(); ++it) it.value().l = 5;
        d.GoldenCoin = 1e40;
        // The calculator is not handed the record, so the record is complete and installed in
        // UserControl before it runs.
        user.m_CalcManager = std::make_unique<CalcManager>();
        user.m_CalcManager->Init();
        user.m_CalcManager->Calc(CalcType::Init);

        Engine::Get().Reset();
        nlohmann::json scene;
        Layouts::LoadFile(Resources::PathOf("Scenes/Main.json"), scene);
        // Of the scene's top-level objects only the Canvas is built.
        for (auto& o : scene["objects"])
            if (o["name"] == "Canvas") Layouts::Build(o, nullptr);
        if (GameObject* c = Engine::Get().Find("Canvas/BaseControl")) c->SetActive(true);
        // BaseControl is switched on and one frame is run before its Instance is used to look up
        // the tabs.
        Engine::Get().Tick(1.0f / 45.0f);
        heroes = BaseControl::Instance->GetTabComponent<HeroView>(ViewType::HeroView);
        buildings = BaseControl::Instance->GetTabComponent<BuildingView>(ViewType::BuildingView);
    }
};

// Built on the first call, which each benchmark makes ahead of its loop, so setup is never timed.
Panels& Fixture() {
    static Panels p;
    return p;
}

void BM_HeroViewSetDatas(benchmark::State& state) {
    Panels& p = Fixture();
    for (auto _ : state) p.heroes->SetDatas(false);
    // The goal is printed beside the measured time; exceeding it does not fail the run.
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_HeroViewSetDatas)->Unit(benchmark::kMillisecond);

void BM_BuildingViewSetDatas(benchmark::State& state) {
    Panels& p = Fixture();
    for (auto _ : state) p.buildings->SetDatas();
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_BuildingViewSetDatas)->Unit(benchmark::kMillisecond);

void BM_CheckHero(benchmark::State& state) {
    Panels& p = Fixture();
    for (auto _ : state) p.heroes->CheckHero();
    state.counters["goal_ms"] = 0.1;
}
BENCHMARK(BM_CheckHero)->Unit(benchmark::kMillisecond);

void BM_CheckBuilding(benchmark::State& state) {
    Panels& p = Fixture();
    for (auto _ : state) p.buildings->CheckBuilding();
    state.counters["goal_ms"] = 0.1;
}
BENCHMARK(BM_CheckBuilding)->Unit(benchmark::kMillisecond);

}  // namespace
