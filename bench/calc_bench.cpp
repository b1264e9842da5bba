// Bonus calculation on a late-game record (every hero at 9000 with every skill at 30, every item
// and building high, every bond bought, as in the save bench): a full recalculation (goal 1 ms)
// and the reads of one busy frame of a full tower (goal 50 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Datas/SavedData.h"
#include "Managers/CalcManager.h"

namespace {

struct LateGame {
    GameConfig tables;
    UserControl user;
    CalcManager calc;

    LateGame() {
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        UserControl::Instance = &user;
        user.m_SData = std::make_unique<SavedData>();
        SavedData& data = *user.m_SData;
        data.CheckData();
        for (auto it = data.HeroDatas.begin(); it != data.HeroDatas.end(); ++it) {
            it.value().l = 9000;
            for (auto s = it.value().s.begin(); s != it.value().s.end(); ++s) s.value() = 30;
        }
        for (auto it = data.ItemDatas.begin(); it != data.ItemDatas.end(); ++it) it.value() = {250, 1767139200};
        for (auto it = data.BuildingDatas.begin(); it != data.BuildingDatas.end(); ++it) {
            it.value().l = 200;
            it.value().t2 = 1LL << 40;  // the timed skills run
        }
        for (auto it = data.FetterDatas.begin(); it != data.FetterDatas.end(); ++it) it.value() = InfoState::B;
        data.GoldenIngot = 5000;
        data.Ruby = 700;
        data.MagicArrayNum = 40;
        data.HkillNum = 3e7;
        calc.Init();
        calc.Calc(CalcType::Init);  // repairs the item levels above their tops once
    }
};

LateGame& Fixture() {
    static LateGame g;
    return g;
}

void BM_CalcInitLateGame(benchmark::State& state) {
    LateGame& g = Fixture();
    for (auto _ : state) g.calc.Calc(CalcType::Init);
    state.counters["goal_ms"] = 1;
}
BENCHMARK(BM_CalcInitLateGame)->Unit(benchmark::kMillisecond);

// 151 units (51 warriors, 100 soldiers) each make one kill, the top bar refreshes its figures.
void BM_BusyFrameReads(benchmark::State& state) {
    LateGame& g = Fixture();
    CalcManager& c = g.calc;
    std::vector<int> units;
    for (int i = 0; i < 51; ++i) units.push_back(1010000);
    for (int i = 0; i < 100; ++i) units.push_back(1010001 + i % 32);
    for (auto _ : state) {
        double sum = 0;
        for (int hero : units) {
            sum += c.GetGoldenIngotValue(EffectType::EP27) + c.GetItemValue(EffectType::EP18) +
                   c.GetItemValue(EffectType::EP19) + c.GetItemValue(EffectType::EP24) +
                   c.GetDivineSkillValue(2020003) + c.GetRubyValue(EffectType::EP44);
            sum += c.GetHeroAttributes(hero)->GetVal(AttributeType::ATK);
        }
        for (EffectType t : {EffectType::EP25, EffectType::EP26, EffectType::EP27}) sum += c.GetGoldenIngotValue(t);
        for (EffectType t : {EffectType::EP42, EffectType::EP43, EffectType::EP44}) sum += c.GetRubyValue(t);
        for (int id = 2020001; id <= 2020005; ++id) sum += c.GetDivineSkillValue(id);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["goal_us"] = 50;
}
BENCHMARK(BM_BusyFrameReads)->Unit(benchmark::kMicrosecond);

}  // namespace
