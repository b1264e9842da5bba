// Save and load of a late-game record: every hero, item, building, bond and achievement at
// high levels, a long chest queue and a deep layer-chest map. Reports the file size too.
// Goal: the autosave's share of the main loop at most 0.2 ms whatever the disk does (the write
// itself runs on the background writer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Controls/UserControl.h"
#include "platform/services/SaveWriter.h"

#include "Common/ToolsJson.h"
#include "Configs/GameConfig.h"
#include "Datas/SavedData.h"
#include "platform/json/Json.h"

namespace fs = std::filesystem;

namespace {

struct LateGame {
    GameConfig tables;
    SavedData data;
    fs::path dir;

    LateGame() {
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        data.CheckData();
        for (auto it = data.HeroDatas.begin(); it != data.HeroDatas.end(); ++it) {
            it.value().l = 9000;
            it.value().t = 12.75f;
            for (auto s = it.value().s.begin(); s != it.value().s.end(); ++s) s.value() = 30;
        }
        for (auto it = data.ItemDatas.begin(); it != data.ItemDatas.end(); ++it) it.value() = {250, 1767139200};
        for (auto it = data.BuildingDatas.begin(); it != data.BuildingDatas.end(); ++it) it.value().l = 200;
        for (auto it = data.FetterDatas.begin(); it != data.FetterDatas.end(); ++it) it.value() = InfoState::B;
        for (auto t = data.AchievementDatas.begin(); t != data.AchievementDatas.end(); ++t)
            for (auto a = t.value().begin(); a != t.value().end(); ++a) a.value().T = RewardType::E;
        for (int layer = 1; layer <= 1401; ++layer) data.LayerChest[layer] = 1;
        for (int i = 0; i < 500; ++i) data.Chests.push_back(7010001 + i % 80);
        data.GoldenCoin = 1.23456789012345e250;
        data.HGoldenCoin = 9.87654321098765e260;
        data.MaxLayer = data.HMaxLayer = 1401;
        dir = fs::temp_directory_path() / "vg-save-bench";
        fs::create_directories(dir);
        ToolsJson::fullPath = dir.string() + "/";
    }
    ~LateGame() { fs::remove_all(dir); }
};

LateGame& Fixture() {
    static LateGame g;
    return g;
}

void BM_SaveLateGame(benchmark::State& state) {
    LateGame& g = Fixture();
    for (auto _ : state) {
        auto status = ToolsJson::SaveJsonFile(&g.data, "SData.txt");
        if (!status) state.SkipWithError(status.error.c_str());
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(g.dir / "SData.txt"));
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

void BM_LoadLateGame(benchmark::State& state) {
    LateGame& g = Fixture();
    ToolsJson::SaveJsonFile(&g.data, "SData.txt");
    for (auto _ : state) {
        auto back = ToolsJson::LoadJsonFile<SavedData>("SData.txt");
        if (!back) state.SkipWithError("the record did not read back");
        benchmark::DoNotOptimize(back);
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(g.dir / "SData.txt"));
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);

void BM_ConvertLateGame(benchmark::State& state) {
    LateGame& g = Fixture();
    for (auto _ : state) benchmark::DoNotOptimize(platform::json::ToJson(g.data));
    // nlohmann's dump of the same document, for the speed ratio (above 1: ours is faster).
    nlohmann::json doc = nlohmann::json::parse(*platform::json::ToJson(g.data));
    using Clock = std::chrono::steady_clock;
    auto time = [](auto&& f) {
        int n = 0;
        auto start = Clock::now();
        double spent = 0;
        for (; spent < 0.2; ++n) {
            f();
            spent = std::chrono::duration<double>(Clock::now() - start).count();
        }
        return spent / n;
    };
    double ours = time([&] { benchmark::DoNotOptimize(platform::json::ToJson(g.data)); });
    state.counters["x_nlohmann"] = time([&] { benchmark::DoNotOptimize(doc.dump()); }) / ours;
}
BENCHMARK(BM_ConvertLateGame)->Unit(benchmark::kMillisecond);

// What an autosave costs the frame loop: convert, compare with the last text, hand over.
void BM_AutosaveMainLoop(benchmark::State& state) {
    LateGame& g = Fixture();
    UserControl user;
    user.m_SData = std::make_unique<SavedData>(g.data);
    double coins = 1;
    for (auto _ : state) {
        user.m_SData->GoldenCoin = coins++;  // a changed record, so every call hands over
        user.SavePlyaerData("自动保存");
    }
    platform::SaveWriter::Flush();
    state.counters["goal_ms"] = 0.2;
}
BENCHMARK(BM_AutosaveMainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
