// The new world on a late-game record: the reset with its atomic write, and the reload's read
// and repair of the file it wrote. Goal: under 5 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Common/ToolsJson.h"
#include "Configs/GameConfig.h"
#include "Datas/SavedData.h"

namespace fs = std::filesystem;

namespace {

// Keeps one large record and a scratch directory for both benchmarks. The record serves as a
// master that is never changed after construction: each benchmark works on a copy, because Clear
// alters what it is called on. The first times reset and write together, the second times read and
// repair together.
struct LateWorld {
    GameConfig tables;
    SavedData data;
    fs::path dir;

    LateWorld() {
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        // The loops below only raise entries that exist, so CheckData has to come first.
        data.CheckData();
        for (auto it = data.HeroDatas.begin(); it != data.HeroDatas.end(); ++it) {
            it.value().l = 9000;
            for (auto s = it.value().s.begin(); s != it.value().s.end(); ++s) s.value() = 30;
        }
        for (auto it = data.ItemDatas.begin(); it != data.ItemDatas.end(); ++it) it.value() = {250, 1767139200};
        for (auto it = data.BuildingDatas.begin(); it != data.BuildingDatas.end(); ++it) it.value().l = 200;
        for (auto it = data.FetterDatas.begin(); it != data.FetterDatas.end(); ++it) it.value() = InfoState::B;
        for (int layer = 1; layer <= 1401; ++layer) data.LayerChest[layer] = 1;
        // The ids repeat after 80: entry 0 and entry 80 are both 7010001.
        for (int i = 0; i < 500; ++i) data.Chests.push_back(7010001 + i % 80);
        for (int f = 10; f <= 300; f += 10) data.NewTaskInfos[f] = NewTaskInfo{RewardType::GI, 0, 50, 0, false};
        data.GoldenCoin = 1.23456789012345e250;
        data.MaxLayer = data.HMaxLayer = 1401;
        dir = fs::temp_directory_path() / "vg-newworld-bench";
        fs::create_directories(dir);
        // File names are passed bare, so the path carries its own closing slash.
        ToolsJson::fullPath = dir.string() + "/";
    }
    // The fixture is static, so the directory and the file in it go when the process exits.
    ~LateWorld() { fs::remove_all(dir); }
};

LateWorld& World() {
    static LateWorld w;
    return w;
}

void BM_NewWorldResetAndWrite(benchmark::State& state) {
    LateWorld& w = World();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy for each pass, made off the clock; otherwise the second pass would reset a
        // record already cleared.
        SavedData d = w.data;
        state.ResumeTiming();
        // Taken before Clear, so it holds the layer reached in the old world.
        d.IsLayerNum = d.MaxLayer;
        d.IsNewMapReward = true;
        d.Clear();
        // Set after Clear, so the reset cannot overwrite it before the write.
        d.IsGameState = GameState::ReStartGame;
        auto status = ToolsJson::SaveJsonFile(&d, "SData.txt");
        if (!status) state.SkipWithError(status.error.c_str());
    }
    state.counters["goal_ms"] = 5;
}
BENCHMARK(BM_NewWorldResetAndWrite)->Unit(benchmark::kMillisecond);

void BM_NewWorldReloadReadAndRepair(benchmark::State& state) {
    LateWorld& w = World();
    SavedData d = w.data;
    d.Clear();
    // Writes its own file, so this benchmark also works when run without the other one.
    ToolsJson::SaveJsonFile(&d, "SData.txt");
    for (auto _ : state) {
        auto back = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
        if (!back) {
            state.SkipWithError("the record did not read back");
            // Leaves the loop before the empty result is used below.
            break;
        }
        // Each pass repairs a newly read record, so the work is the same every time.
        back->CheckData();
        benchmark::DoNotOptimize(back);
    }
    state.counters["goal_ms"] = 5;
}
BENCHMARK(BM_NewWorldReloadReadAndRepair)->Unit(benchmark::kMillisecond);

}  // namespace
