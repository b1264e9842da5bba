// The full main screen, headless: the Main scene's tower at MaxLayer 200 with 300 heroes fighting,
// the top, left and right bars, the hero tab open and five reward toasts running. A frame is one
// engine tick of 1/45 s plus the draw list; mean and p99 are reported as ratios to the 22.2-ms
// frame (goal <= 0.10), with the peak resident memory (goal <= 150 MB).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/DungeonControl.h"
#include "Controls/HeroControl.h"
#include "Controls/LayerControl.h"
#include "Controls/MonsterControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Unit.h"
#include "Managers/CalcManager.h"
#include "View/HeroView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/render/FrameBuilder.h"
#include "platform/services/Random.h"
#include "platform/ui/DrawList.h"

using Clock = std::chrono::steady_clock;

namespace {

// One frame is 1/45 s, about 22.2 ms, the same figure the ratios below are divided by.
constexpr float kFrame = 1.0f / 45.0f;
constexpr int kHeroes = 300;

// Builds the whole main screen once and keeps its tower crowded. The constructor prepares the
// record, builds the scene, then reads the tower and the unit caps that TopUp works with. The
// benchmark calls TopUp before each frame to replace fallen heroes, so the load stays level over
// the run.
struct FullScreen {
    GameConfig tables;
    std::unique_ptr<UserControl> user;
    DungeonControl* tower = nullptr;
    std::vector<int> soldiers;
    // next only grows; TopUp uses it to go round the layers and the soldier kinds in turn.
    int next = 0, maxWarrior = 0, maxSoldier = 0;

    FullScreen() {
        platform::Resources::root = VG_RESOURCES_DIR;
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        // A fixed seed gives each run the same sequence of random numbers, so that runs can be
        // compared.
        platform::Random::Seed(7);
        user = std::make_unique<UserControl>();
        UserControl::Instance = user.get();
        user->m_SData = std::make_unique<SavedData>();
        SavedData& d = *user->m_SData;
        d.CheckData();
        d.MaxLayer = d.HMaxLayer = 200;
        d.GoldenCoin = 1e15;
        // The levels must be raised before Calc, since the caps are read back from the calculator
        // further down.
        for (int id : {2010001, 2010008}) d.BuildingDatas[id].l = tables.m_BuildingLevelConfig.GetMaxLevel(id);
        // Lifts low heroes only: level 1 becomes 50, level 80 stays 80.
        for (auto it = d.HeroDatas.begin(); it != d.HeroDatas.end(); ++it) it.value().l = std::max(it->second.l, 50);
        // At least one soldier must be found, because TopUp takes an index modulo the size of this
        // list.
        for (auto& [id, row] : tables.m_HeroConfig.GetHeroInfos())
            if (DungeonControl::KindOf(id) == DungeonControl::UnitKind::Soldier) soldiers.push_back(id);
        user->m_CalcManager = std::make_unique<CalcManager>();
        user->m_CalcManager->Init();
        user->m_CalcManager->Calc(CalcType::Init);
        // The Main scene without its start-up control: the controls are switched on here instead.
        nlohmann::json scene;
        platform::Layouts::LoadFile(platform::Resources::PathOf("Scenes/Main.json"), scene);
        for (auto& o : scene["objects"])
            if (o["name"] != "MainControl") platform::Layouts::Build(o, nullptr);
        for (const char* p : {"Canvas/BaseControl", "PopupCanvas/UIControl", "TipsCanvas/TipsControl", "Dungeon"})
            if (platform::GameObject* c = platform::Engine::Get().Find(p)) c->SetActive(true);
        platform::Engine::Get().Tick(kFrame);
        // Read only after the scene is built, switched on and ticked once. It may be null, which
        // Alive and TopUp allow for.
        tower = DungeonControl::Instance;
        maxWarrior = static_cast<int>(user->m_CalcManager->GetDivineSkillValue(2010001));
        maxSoldier = static_cast<int>(user->m_CalcManager->GetDivineSkillValue(2010008));
        if (platform::GameObject* h = platform::Engine::Get().Find("Canvas/BaseControl/HeroView"))
            if (auto* v = h->GetComponent<HeroView>()) v->Show(true);
        // The opened hero tab gets a frame of its own before any measuring.
        platform::Engine::Get().Tick(kFrame);
    }

    int Alive() const { return tower ? tower->m_WarriorNum + tower->m_SoldierNum + tower->m_CallNum : 0; }

    // As the tower bench: summons until 300 heroes stand, each living through several blows.
    void TopUp() {
        // An empty layer map would make the modulo below divide by zero.
        if (!tower || tower->m_Layers.empty()) return;
        // The guard allows at most 600 tries a call, so the loop ends even when layers are null or
        // summons add nobody.
        for (int guard = 0; Alive() < kHeroes && guard < kHeroes * 2; ++guard) {
            // Moved on before any continue, so a layer that fails is not tried again at once. With
            // 4 layers the picks run 1, 2, 3, 0, 1.
            ++next;
            auto it = tower->m_Layers.begin();
            std::advance(it, next % tower->m_Layers.size());
            LayerControl* layer = it->second.get();
            if (!layer) continue;
            // Warriors are filled first, then soldiers, and this id takes the rest. The counts are
            // read anew on each try, so a lost warrior is replaced before anything else.
            int id = 1000003;
            if (tower->m_WarriorNum < maxWarrior) id = 1010000;
            else if (tower->m_SoldierNum < maxSoldier) id = soldiers[next % soldiers.size()];
            // The new hero is expected at the end of the child list, so the old count is its
            // index. An unchanged count means nobody was added.
            int before = layer->gameObject()->childCount();
            tower->AddCharacter(layer->gameObject(), id);
            if (layer->gameObject()->childCount() == before) continue;
            HeroControl* h = layer->gameObject()->GetChild(before)->GetComponent<HeroControl>();
            if (!h || !h->m_Unit) continue;
            // Starting at 1 keeps the attack above zero on a layer without monsters.
            double strongest = 1;
            for (auto& [i, m] : layer->m_Monsters)
                if (m) strongest = std::max(strongest, m->m_Unit.base_hp);
            // A quarter of the strongest base health: 400 gives an attack of 100, so about four
            // plain blows fell that monster.
            h->m_Unit->atk = strongest / 4;
            h->m_Unit->hp = 1e300;
            h->m_Unit->mspeed = 1.5;
        }
    }
    static int Toasts() {
        int n = 0;
        for (const auto& c : TipsControl::Instance->gameObject()->children())
            if (c->name == "CurrencyInfo(Clone)" && !c->IsBeingDestroyed()) ++n;
        return n;
    }
};

void BM_FullMainScreenFrame(benchmark::State& state) {
    // Built on the first call and kept, so the loading is paid once and outside the timed loop.
    static FullScreen s;
    platform::DrawList draw;
    // 90 ticks are two seconds of game time.
    for (int i = 0; i < 90; ++i) {  // settle: fights under way
        s.TopUp();
        platform::Engine::Get().Tick(kFrame);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        // Summons and new toasts are kept out of both clocks: the library's is paused and the
        // local one starts after it resumes.
        state.PauseTiming();
        s.TopUp();
        while (FullScreen::Toasts() < 5) TipsControl::Instance->ShowCurrencyInfo(RewardType::GC, 1234);
        state.ResumeTiming();
        auto a = Clock::now();
        platform::Engine::Get().Tick(kFrame);
        draw.Clear();
        platform::FrameBuilder::Build(draw);
        // Single frame times are kept because a percentile cannot be worked out from the library's
        // total.
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
        benchmark::DoNotOptimize(draw.cmds.data());
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) sum += f;
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["heroes"] = s.Alive();
    state.counters["layers"] = s.tower ? static_cast<double>(s.tower->m_Layers.size()) : 0;
    state.counters["draws"] = static_cast<double>(draw.cmds.size());
    state.counters["mean_ratio"] = sum / frames.size() / 22.2;
    // With 900 sorted frames the index is 891, which leaves eight slower frames above it.
    state.counters["p99_ratio"] = frames[std::min(frames.size() - 1, static_cast<size_t>(frames.size() * 0.99))] / 22.2;
    state.counters["goal_ratio"] = 0.10;
    // Linux reports this in kilobytes. It is the peak of the whole process, so loading and
    // benchmarks run earlier in it count too.
    state.counters["peak_rss_MB"] = ru.ru_maxrss / 1024.0;
}
// A fixed 900 frames, 20 s of game time, keeps the percentile resting on the same number of
// samples.
BENCHMARK(BM_FullMainScreenFrame)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
