// The item tab, the store tab and the chest window on the Main layout, with all 73 items held
// and cooling: filling the item rows (goal 0.5 ms) and their once-a-second pass (goal 0.2 ms),
// filling the chest window's 73 cells and the store rows (goal 0.5 ms each).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/SavedData.h"
#include "Managers/CalcManager.h"
#include "View/ChestView.h"
#include "View/ItemView.h"
#include "View/StoreView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"

using namespace platform;

namespace {

// Opens the item tab, the store tab and the chest window once, and keeps them open for four
// benchmarks that each time one refill method. The record is filled and calculated before the
// scene is built, so the panels start from the finished data. The view pointers are borrowed from
// the scene and hold only while it stands, so the engine must not be reset between these
// benchmarks.
struct ItemPanels {
    GameConfig tables;
    UserControl user;
    ItemView* items = nullptr;
    StoreView* store = nullptr;
    ChestView* chest = nullptr;

    ItemPanels() {
        Resources::root = VG_RESOURCES_DIR;
        GameConfig::Instance = &tables;
        tables.InitAllTables();
        UserControl::Instance = &user;
        user.m_SData = std::make_unique<SavedData>();
        SavedData& d = *user.m_SData;
        d.CheckData();
        // Only entries already in the map are changed, so this has to follow CheckData.
        for (auto it = d.ItemDatas.begin(); it != d.ItemDatas.end(); ++it) {
            it.value().l = 1;
            it.value().t = 4102444800;  // cooling for years
        }
        // Twenty chests of one kind; assign replaces whatever the list held.
        d.Chests.assign(20, 7010004);
        d.MagicArrayNum = 1;
        user.m_CalcManager = std::make_unique<CalcManager>();
        user.m_CalcManager->Init();
        user.m_CalcManager->Calc(CalcType::Init);

        // Clears objects that other benchmarks in the same process may have left, so the lookups
        // by path find this scene's controls.
        Engine::Get().Reset();
        nlohmann::json scene;
        Layouts::LoadFile(Resources::PathOf("Scenes/Main.json"), scene);
        for (auto& o : scene["objects"])
            if (o["name"] == "Canvas" || o["name"] == "PopupCanvas") Layouts::Build(o, nullptr);
        for (const char* p : {"Canvas/BaseControl", "PopupCanvas/UIControl"})
            if (GameObject* c = Engine::Get().Find(p)) c->SetActive(true);
        Engine::Get().Tick(1.0f / 45.0f);
        // The control instances are used without a null test, so this must stay after the
        // activation and the first tick.
        items = BaseControl::Instance->GetItemView();
        store = BaseControl::Instance->GetTabComponent<StoreView>(ViewType::StoreView);
        items->Show(true);
        store->Show(true);
        UIControl::Instance->ShowView(ViewType::ChestView);
        // The chest view is fetched only after ShowView has asked for it.
        chest = UIControl::Instance->GetView(ViewType::ChestView)->GetComponent<ChestView>();
    }
};

ItemPanels& Fixture() {
    // Whichever benchmark runs first builds the panels; the others reuse them.
    static ItemPanels p;
    return p;
}

void BM_ItemViewSetDatas(benchmark::State& state) {
    ItemPanels& p = Fixture();
    // Nothing in the record changes between passes, so this times filling the rows again with the
    // same data.
    for (auto _ : state) p.items->SetDatas();
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_ItemViewSetDatas)->Unit(benchmark::kMillisecond);

void BM_ItemViewUpdateDatas(benchmark::State& state) {
    ItemPanels& p = Fixture();
    // The cooling times are never moved here, so each pass has the same items to go through.
    for (auto _ : state) p.items->UpdateDatas();
    state.counters["goal_ms"] = 0.2;
}
BENCHMARK(BM_ItemViewUpdateDatas)->Unit(benchmark::kMillisecond);

void BM_ChestViewSetDatas(benchmark::State& state) {
    ItemPanels& p = Fixture();
    // The window was opened by the fixture, so opening it is not part of this time.
    for (auto _ : state) p.chest->SetDatas();
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_ChestViewSetDatas)->Unit(benchmark::kMillisecond);

void BM_StoreViewSetDatas(benchmark::State& state) {
    ItemPanels& p = Fixture();
    for (auto _ : state) p.store->SetDatas();
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_StoreViewSetDatas)->Unit(benchmark::kMillisecond);

}  // namespace
