/*
 * Runs the daily floor missions and the pearl exchange on the saved data. Show builds the window
 * once and then calls Refresh, which Update also calls when the game timer changes, so a new day
 * or a new best floor appears while the window is open. OnClaim pays pearls in, OnBuy spends them,
 * and both end in Refresh.
 */
#include "View/AbyssView.h"

#include <string>

#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/UIControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "View/WindowParts.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"

VG_REGISTER_COMPONENT(AbyssView);

using namespace WindowParts;

namespace {

// One exchange offer: the price in pearls and what it gives, where 0 means none of that kind.
// chestLayer is the layer handed to OpenItem to choose the chest.
struct Exchange {
    int price;
    int rubies;
    int ingots;
    int chestLayer;
};

// Row n - 1 belongs to button Grid/Item n, so the order must match the window. The second row, for
// example, sells 10 rubies for 9 pearls.
constexpr Exchange kExchange[9] = {
    {1, 1, 0, 0},   {9, 10, 0, 0},   {85, 100, 0, 0},  {1, 0, 1, 0},  {9, 0, 10, 0},
    {85, 0, 100, 0}, {10, 0, 0, 200}, {20, 0, 0, 400}, {30, 0, 0, 600},
};

// The first mission not claimed today: its floor, or 0 when every one was.
int CurrentMission(const SavedData& d, int today) {
    // A claim stores its day, so nothing has to be reset overnight: yesterday's stamp differs from
    // today. With floor 10 stamped today and floor 20 yesterday, the result is 20.
    for (const auto& [floor, day] : d.AbyssDay)
        if (day != today) return floor;
    return 0;
}

}  // namespace

int AbyssView::Price(int idx) { return idx >= 1 && idx <= 9 ? kExchange[idx - 1].price : 0; }

void AbyssView::Update() {
    GameConfig* g = GameConfig::Instance;
    if (!g || g->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = g->m_CurrentTimer;
    Refresh();
}

void AbyssView::Show() {
    platform::GameObject* go = gameObject();
    // The mission row doubles as the mark that the window is built, which keeps the listeners from
    // being added again at each showing.
    if (!m_Item1) {
        m_Item1 = Child(go, "Scroll View/Viewport/Content/Item1");
        SetText(go, "Title/Text", Def::lc->GetText(TextType::BText48));
        ToolsListener::OnClickAddListener(TransformOf(go, "ButtonX"), [this] { OnClose(); }, AudioClipType::DefaultButton);
        for (int n = 1; n <= 9; ++n)
            ToolsListener::OnClickAddListener(TransformOf(go, "Grid/Item" + std::to_string(n) + "/Button"),
                                              [this](int idx) { OnBuy(idx); }, n, AudioClipType::DefaultButton);
        ToolsListener::OnClickAddListener(TransformOf(m_Item1.get(), "Button"), [this](int idx) { OnClaim(idx); }, 1,
                                          AudioClipType::DefaultButton);
    }
    Refresh();
}

void AbyssView::Refresh() {
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d || !g) return;
    platform::GameObject* go = gameObject();
    SetText(go, "Pearl/Text", ToolsManager::NumFormat(d->Pearl));
    platform::GameObject* item = m_Item1.get();
    if (!item) return;
    const int floor = CurrentMission(*d, u->GetDay());
    // Past this test the floor is not 0, which the division for the bar below relies on.
    if (floor == 0) {
        item->SetActive(false);
        return;
    }
    item->SetActive(true);
    if (const AbyssInfo* row = g->m_TaskConfig.GetAbyssInfos(floor)) {
        SetText(item, "Name", row->GetName());
        SetText(item, "Desc", row->GetDesc());
        SetSprite(item, "Icon", row->sprite);
        SetText(item, "Button/Reward/Text", Def::lc->GetText(TextType::FontStyle, ToolsManager::NumFormat(row->num)));
    }
    SetInteractable(item, "Button", d->MaxLayer >= floor);
    SetText(item, "Bar/Num", ToolsManager::NumFormat(d->MaxLayer) + "/" + ToolsManager::NumFormat(floor));
    // Divided as double to keep the fraction: a best floor of 30 for mission 40 gives 0.75.
    SetBar(item, "Bar", static_cast<float>(static_cast<double>(d->MaxLayer) / floor));
}

void AbyssView::OnClaim(int) {
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d || !g) return;
    const int today = u->GetDay();
    // The mission is worked out again at the click, by the same rule as in Refresh, since the day
    // or the claims may have changed since the row was drawn.
    const int floor = CurrentMission(*d, today);
    const AbyssInfo* row = floor ? g->m_TaskConfig.GetAbyssInfos(floor) : nullptr;
    if (!row || d->MaxLayer < floor) {
        Alert("无法领取");
        return;
    }
    u->AddPearl(row->num, true);
    // The stamp makes CurrentMission move on. With missions 10, 20 and 30 and a best floor of 25,
    // two claims succeed and the row then stays at 25/30.
    d->AbyssDay[floor] = today;
    Refresh();
}

void AbyssView::OnBuy(int idx) {
    UserControl* u = UserControl::Instance;
    // The pearls are taken before anything is given; when ReducePearl fails, the purchase ends
    // without a change.
    if (!u || !u->GetSData() || !u->ReducePearl(Price(idx))) return;
    const Exchange& e = kExchange[idx - 1];
    if (e.rubies > 0) u->AddRuby2(e.rubies, true);
    if (e.ingots > 0) u->AddGoldenIngot2(e.ingots, true);
    if (e.chestLayer > 0)
        if (int id = u->OpenItem(e.chestLayer); id != 0) u->AddChest(id, true);
    Refresh();
}

void AbyssView::OnClose() {
    if (UIControl::Instance) UIControl::Instance->Close();
}
