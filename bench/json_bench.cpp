// The save file's JSON text form: writing and reading a large save-like record, next to
// nlohmann-json (and RapidJSON, when installed) dumping and parsing the same document.
// Goal: our writer at least as fast as nlohmann's dump at every size (counter x_nlohmann >= 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#if __has_include(<rapidjson/document.h>)
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#define VG_HAVE_RAPIDJSON 1
#endif

#include "Datas/SavedData.h"
#include "platform/json/Json.h"

namespace {

// A save record with n entries in each of its big maps (heroes with five skills each).
SavedData LargeSave(int n) {
    SavedData s;
    s.Name = "5paw5omL546p5a62";
    s.OpenID = "Android_0123456789abcdef0123456789abcdef";
    s.GoldenCoin = 1.2345678901234e45;
    s.IsKillNum = 98765.4321;
    for (int i = 0; i < n; ++i) {
        HeroData h;
        h.l = i % 400;
        h.t = 0.1f * static_cast<float>(i % 60);
        h.n = i * 1.5;
        for (int k = 0; k < 5; ++k) h.s[2010001 + k] = (i + k) % 30;
        s.HeroDatas[1000001 + i] = h;
        s.ItemDatas[7010001 + i] = ItemData{i % 120, i % 3 ? -1 : 1700000000LL + i};
        s.BuildingDatas[6010001 + i] = BuildingData{i % 50, 1700000000LL + i, 0};
        s.FetterDatas[9010001 + i] = static_cast<InfoState>(i % 3);
        s.LayerChest[i + 1] = i % 7;
        s.AbyssDay[i] = i;
        s.Chests.push_back(7010001 + i % 100);
        s.AchievementDatas[static_cast<UnlockType>(1 + i % 7)][8010001 + i] = AchievementData{RewardType::GI};
    }
    for (int a = 1; a <= 10; ++a) s.ADS[static_cast<ADType>(a)] = ADInfo{19700 + a, 1700000000LL, a % 5, 5};
    for (int t = 1; t <= 14; ++t) s.NoviceStep[static_cast<TaskType>(t)] = TaskData{t * 1.0, InfoState::B};
    return s;
}

// Seconds a call of f takes, from as many calls as fit in about 0.2 s.
template <class F>
double SecondsPerCall(F&& f) {
    using Clock = std::chrono::steady_clock;
    f();
    int calls = 0;
    auto start = Clock::now();
    double spent = 0;
    do {
        f();
        ++calls;
        spent = std::chrono::duration<double>(Clock::now() - start).count();
    } while (spent < 0.2);
    return spent / calls;
}

void BM_VgWrite(benchmark::State& state) {
    SavedData s = LargeSave(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        auto text = platform::json::ToJson(s);
        bytes += text->size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    // Speed beside the libraries writing the same document (above 1: ours is faster).
    std::string text = *platform::json::ToJson(s);
    double ours = SecondsPerCall([&] { benchmark::DoNotOptimize(platform::json::ToJson(s)); });
    nlohmann::json doc = nlohmann::json::parse(text);
    state.counters["x_nlohmann"] = SecondsPerCall([&] { benchmark::DoNotOptimize(doc.dump()); }) / ours;
#ifdef VG_HAVE_RAPIDJSON
    rapidjson::Document rdoc;
    rdoc.Parse(text.c_str());
    state.counters["x_rapidjson"] = SecondsPerCall([&] {
        rapidjson::StringBuffer buf;
        rapidjson::Writer<rapidjson::StringBuffer> w(buf);
        rdoc.Accept(w);
        benchmark::DoNotOptimize(buf.GetString());
    }) / ours;
#endif
}

void BM_VgRead(benchmark::State& state) {
    std::string text = *platform::json::ToJson(LargeSave(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto s = platform::json::FromJson<SavedData>(text);
        if (!s) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannDump(benchmark::State& state) {
    std::string text = *platform::json::ToJson(LargeSave(static_cast<int>(state.range(0))));
    nlohmann::json doc = nlohmann::json::parse(text);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = doc.dump();
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_NlohmannParse(benchmark::State& state) {
    std::string text = *platform::json::ToJson(LargeSave(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_VgWrite)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VgRead)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDump)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
