// Frame cost of a busy tower: the real layout at MaxLayer 45, 300 heroes kept up by summons (the
// warrior and soldier caps at their tops, the rest elves) in fights of several blows, floating
// numbers on. A frame is one engine tick of 1/45 s plus the draw list. Mean and p99 are reported
// as ratios to a 22.2-ms frame (goal <= 0.10), with the shares of the trigger step and of the
// draw list, and the peak resident memory (goal <= 150 MB).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Configs/GameConfig.h"
#include "Controls/DamageNumberControl.h"
#include "Controls/DungeonControl.h"
#include "Controls/HeroControl.h"
#include "Controls/LayerControl.h"
#include "Controls/MonsterControl.h"
#include "Controls/UserControl.h"
#include "Datas/Unit.h"
#include "Managers/CalcManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/services/Random.h"
#include "platform/ui/DrawList.h"
#include "platform/render/FrameBuilder.h"
#include "platform/world/Physics2D.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr float kFrame = 1.0f / 45.0f;
constexpr int kHeroes = 300;

struct BusyTower {
    GameConfig tables;
    std::unique_ptr<UserControl> user;
    DungeonControl* tower = nullptr;
    std::vector<int> soldiers;
    int next = 0;
    int maxWarrior = 0, maxSoldier = 0;

    BusyTower() {
        platform::Resources::root = VG_RESOURCES_DIR;
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        platform::Random::Seed(7);
        user = std::make_unique<UserControl>();
        UserControl::Instance = user.get();
        user->m_SData = std::make_unique<SavedData>();
        SavedData& d = *user->m_SData;
        d.CheckData();
        d.MaxLayer = d.HMaxLayer = 45;
        // The unit caps at their tops.
        for (int id : {2010001, 2010008}) d.BuildingDatas[id].l = tables.m_BuildingLevelConfig.GetMaxLevel(id);
        for (auto& [id, row] : tables.m_HeroConfig.GetHeroInfos())
            if (DungeonControl::KindOf(id) == DungeonControl::UnitKind::Soldier) soldiers.push_back(id);
        user->m_CalcManager = std::make_unique<CalcManager>();
        user->m_CalcManager->Init();
        user->m_CalcManager->Calc(CalcType::Init);
        platform::Engine::Get().CreateObject("DamageNumber")->AddComponent<DamageNumberControl>();
        platform::Layouts::Build(nlohmann::json::parse(R"({"name": "Main Camera", "tag": "MainCamera",
            "position": [8.5, -20, -5], "components": [{"type": "Camera", "orthographicSize": 6.8}]})"), nullptr);
        platform::Template t = platform::Layouts::LoadTemplate("Prefabs/Dungeon/Dungeon");
        platform::Layouts::Build(*t.tree, nullptr);
        platform::Engine::Get().Tick(kFrame);
        tower = DungeonControl::Instance;
        maxWarrior = static_cast<int>(user->m_CalcManager->GetDivineSkillValue(2010001));
        maxSoldier = static_cast<int>(user->m_CalcManager->GetDivineSkillValue(2010008));
    }

    int Alive() const { return tower->m_WarriorNum + tower->m_SoldierNum + tower->m_CallNum; }

    // Summons until 300 heroes stand; each hits a few times before its monster falls and lives
    // through the counter-blows.
    void TopUp() {
        for (int guard = 0; Alive() < kHeroes && guard < kHeroes * 2; ++guard) {
            ++next;
            auto it = tower->m_Layers.begin();
            std::advance(it, next % tower->m_Layers.size());
            LayerControl* layer = it->second.get();
            if (!layer) continue;
            int id = 1000003;
            if (tower->m_WarriorNum < maxWarrior) id = 1010000;
            else if (tower->m_SoldierNum < maxSoldier) id = soldiers[next % soldiers.size()];
            int before = layer->gameObject()->childCount();
            tower->AddCharacter(layer->gameObject(), id);
            if (layer->gameObject()->childCount() == before) continue;
            HeroControl* h = layer->gameObject()->GetChild(before)->GetComponent<HeroControl>();
            if (!h || !h->m_Unit) continue;
            double strongest = 1;
            for (auto& [i, m] : layer->m_Monsters)
                if (m) strongest = std::max(strongest, m->m_Unit.base_hp);
            h->m_Unit->atk = strongest / 4;
            h->m_Unit->hp = 1e300;
            h->m_Unit->mspeed = 1.5;
        }
    }
};

BusyTower& Fixture() {
    static BusyTower t;
    return t;
}

void BM_DungeonFrame(benchmark::State& state) {
    BusyTower& t = Fixture();
    platform::DrawList draw;
    for (int i = 0; i < 90; ++i) {  // settle: fights under way
        t.TopUp();
        platform::Engine::Get().Tick(kFrame);
    }
    std::vector<double> frames;
    double trigger = 0, drawing = 0;
    for (auto _ : state) {
        t.TopUp();
        auto a = Clock::now();
        platform::Engine::Get().Tick(kFrame);
        auto b = Clock::now();
        draw.Clear();
        platform::FrameBuilder::Build(draw);
        auto c = Clock::now();
        // The trigger step once more, alone, for its share (it finds nothing new).
        platform::Physics2D::Step();
        auto e = Clock::now();
        double frame = std::chrono::duration<double, std::milli>(c - a).count();
        frames.push_back(frame);
        drawing += std::chrono::duration<double, std::milli>(c - b).count();
        trigger += std::chrono::duration<double, std::milli>(e - c).count();
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) sum += f;
    double mean = sum / frames.size();
    double p99 = frames[std::min(frames.size() - 1, static_cast<size_t>(frames.size() * 0.99))];
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["heroes"] = t.Alive();
    state.counters["caps"] = t.maxWarrior * 1000 + t.maxSoldier;
    state.counters["mean_ratio"] = mean / 22.2;
    state.counters["p99_ratio"] = p99 / 22.2;
    state.counters["trigger_share"] = trigger / sum;
    state.counters["draw_share"] = drawing / sum;
    state.counters["peak_rss_MB"] = ru.ru_maxrss / 1024.0;
}
BENCHMARK(BM_DungeonFrame)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
