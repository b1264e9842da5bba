// The bars on the real Main layout with a late-game record: a frame with 1000 coin gains, each
// refreshing the coin text (goal 2 ms: the label is laid out once, at the frame's draw list), and
// the per-second work of the left and divine-skill bars with every skill and the trial running
// (goal 0.2 ms). The goal stands beside the time as a counter.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Managers/CalcManager.h"
#include "View/LiftBarView.h"
#include "View/RightBarView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/render/FrameBuilder.h"
#include "platform/ui/DrawList.h"

namespace {

// Sets up a complete main screen for one benchmark run and takes it apart again afterwards. The
// constructor fills the record first, lets the calculator work on it, then builds the layout and
// runs one frame. Each benchmark makes its own Screen before its loop, so loading is not timed and
// no coins or timers carry over from an earlier run.
struct Screen {
    GameConfig tables;
    std::unique_ptr<UserControl> user;

    Screen() {
        platform::Engine::Get().Reset();
        platform::Resources::root = VG_RESOURCES_DIR;
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        tables.m_CurrentTimer = 1;
        user = std::make_unique<UserControl>();
        UserControl::Instance = user.get();
        user->m_SData = std::make_unique<SavedData>();
        SavedData& d = *user->m_SData;
        d.CheckData();
        d.MaxLayer = d.HMaxLayer = 180;
        d.GoldenCoin = 4.2e18;
        // The end times are taken from the user's own clock, so they lie ahead of it whenever the
        // bench is run.
        const int64_t now = user->GetTime();
        for (int id = 2020001; id <= 2020005; ++id) {
            d.BuildingDatas[id].l = 10;
            d.BuildingDatas[id].t2 = now + 100000;
            d.BuildingDatas[id].t = now + 200000;
        }
        d.NewTaskTimer = now + 100000;
        // Keys are twice the counter: 10 gives 20 and 150 gives 300, fifteen entries in all.
        for (int floor = 10; floor <= 150; floor += 10) d.NewTaskInfos[floor * 2] = NewTaskInfo{};
        user->m_CalcManager = std::make_unique<CalcManager>();
        user->m_CalcManager->Init();
        user->m_CalcManager->Calc(CalcType::Init);
        nlohmann::json scene;
        platform::Layouts::LoadFile(platform::Resources::PathOf("Scenes/Main.json"), scene);
        for (const auto& o : scene["objects"]) {
            const std::string name = o.value("name", "");
            if (name == "Canvas" || name == "TipsCanvas") platform::Layouts::Build(o, nullptr);
        }
        for (const char* path : {"Canvas/BaseControl", "TipsCanvas/TipsControl"})
            if (platform::GameObject* o = platform::Engine::Get().Find(path)) o->SetActive(true);
        // The newly activated controls get their first frame here, so it stays out of the measured
        // loops.
        platform::Engine::Get().Tick(1.0f / 45.0f);
    }
    ~Screen() {
        // The engine's objects go while the user and tables still exist; the members themselves
        // are destroyed only after this body.
        platform::Engine::Get().Reset();
        UserControl::Instance = nullptr;
        GameConfig::Instance = nullptr;
    }
};

void BM_CoinGainsInAFrame(benchmark::State& state) {
    Screen s;
    platform::DrawList list;
    for (auto _ : state) {
        // The gains all fall between two ticks, so one iteration pays for 1000 gains but for a
        // single frame and draw list.
        for (int i = 0; i < 1000; ++i) s.user->AddGoldenCoin2(317, false);
        platform::Engine::Get().Tick(1.0f / 45.0f);
        platform::FrameBuilder::Build(list);
        benchmark::DoNotOptimize(list.cmds.data());
    }
    state.counters["goal_ms"] = 2;
}
BENCHMARK(BM_CoinGainsInAFrame)->Unit(benchmark::kMillisecond);

void BM_BarsPerSecond(benchmark::State& state) {
    Screen s;
    BaseControl* base = BaseControl::Instance;
    LiftBarView* left = base ? base->GetLiftBarView() : nullptr;
    RightBarView* right = base ? base->GetRightBarView() : nullptr;
    // With no BaseControl both pointers stay null, so this one test covers a missing control and a
    // missing bar.
    if (!left || !right) {
        state.SkipWithError("no bars in the layout");
        return;
    }
    for (auto _ : state) {
        // One iteration stands for one second: the timer moves first, so both updates see a value
        // they have not met before.
        ++s.tables.m_CurrentTimer;
        left->Update();
        right->Update();
    }
    // The goal is in milliseconds but the time column is in microseconds, so 0.2 here compares
    // with 200 there.
    state.counters["goal_ms"] = 0.2;
}
BENCHMARK(BM_BarsPerSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
