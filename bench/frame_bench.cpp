// The main-screen frame headless: the Main layout's three canvases with five reward toasts and
// five alerts up, one frame plus its draw list (goal 1 ms); and one toast's copy and fill (goal 0.2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Configs/GameConfig.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/SavedData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/DrawList.h"
#include "platform/render/FrameBuilder.h"

using namespace platform;

namespace {

// Holds the tables and a checked record for the whole process, while the scene is rebuilt for
// every benchmark call. The constructor must have set the global instances before Build creates
// the controls. Both benchmarks call Build first and reset the engine at the end, so toasts and
// alerts of one run do not weigh on the next.
struct Frame {
    GameConfig tables;
    UserControl user;

    Frame() {
        Resources::root = VG_RESOURCES_DIR;
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        UserControl::Instance = &user;
        user.m_SData = std::make_unique<SavedData>();
        user.m_SData->CheckData();
    }
    void Build() {
        Engine::Get().Reset();
        nlohmann::json scene;
        Layouts::LoadFile(Resources::PathOf("Scenes/Main.json"), scene);
        // An object without a name yields a null here, which equals none of the three names, so it
        // is left out.
        for (auto& o : scene["objects"])
            if (o["name"] == "Canvas" || o["name"] == "PopupCanvas" || o["name"] == "TipsCanvas")
                Layouts::Build(o, nullptr);
        for (const char* p : {"Canvas/BaseControl", "PopupCanvas/UIControl", "TipsCanvas/TipsControl"})
            if (GameObject* c = Engine::Get().Find(p)) c->SetActive(true);
        Engine::Get().Tick(1.0f / 45.0f);
    }
    static int Toasts() {
        int n = 0;
        // Toasts on their way out can still be in the child list, so they are not counted as up.
        // The name has to match the one the copies get, because the refill loop below waits for
        // this count to reach five.
        for (const auto& c : TipsControl::Instance->gameObject()->children())
            if (c->name == "CurrencyInfo(Clone)" && !c->IsBeingDestroyed()) ++n;
        return n;
    }
};

Frame& Fixture() {
    static Frame f;
    return f;
}

void BM_MainFrameWithToastsAndAlerts(benchmark::State& state) {
    Frame& f = Fixture();
    f.Build();
    TipsControl* tips = TipsControl::Instance;
    // The alerts are raised once, before the loop; only the toasts are topped up while it runs.
    for (int i = 0; i < 5; ++i) tips->ShowAlart("红宝石不足", 1e9f);
    DrawList list;
    for (auto _ : state) {
        // The first pass raises all five. At 45 ticks a second a 3 s toast lasts about 135 frames,
        // so the timer is paused only now and then, which keeps the cost of pausing out of most
        // frames.
        if (Frame::Toasts() < 5) {
            // A toast lives 3 s; put back the ones that went, outside the measure.
            state.PauseTiming();
            while (Frame::Toasts() < 5) tips->ShowCurrencyInfo(RewardType::GC, 1234);
            state.ResumeTiming();
        }
        Engine::Get().Tick(1.0f / 45.0f);
        FrameBuilder::Build(list);
        benchmark::DoNotOptimize(list.cmds.data());
    }
    state.counters["goal_ms"] = 1;
    // This is the command count of the last frame built, not a sum over the run.
    state.counters["draws"] = static_cast<double>(list.cmds.size());
    Engine::Get().Reset();
}
BENCHMARK(BM_MainFrameWithToastsAndAlerts)->Unit(benchmark::kMillisecond);

void BM_OneToastCopyAndFill(benchmark::State& state) {
    Frame& f = Fixture();
    f.Build();
    TipsControl* tips = TipsControl::Instance;
    GameObject* root = tips->gameObject();
    for (auto _ : state) {
        tips->ShowCurrencyInfo(RewardType::GC, 1234);
        state.PauseTiming();
        // The toast just made is the last child. Removing it each time keeps the list from
        // growing, so later copies meet the same scene as the first.
        Engine::Get().Destroy(root->GetChild(root->childCount() - 1));
        // A tick of zero length runs a frame without moving game time on.
        Engine::Get().Tick(0);
        state.ResumeTiming();
    }
    state.counters["goal_ms"] = 0.2;
    Engine::Get().Reset();
}
BENCHMARK(BM_OneToastCopyAndFill)->Unit(benchmark::kMillisecond);

}  // namespace
