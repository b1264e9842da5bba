/*
 * Fills one layer from the dungeon table and keeps it running. Awake has to bind the LayerItem
 * first, since SetLayerNum places nothing without it; SetLayerNum then creates the monsters, files
 * them in m_Monsters by row index and loads the chest's contents. Heroes reach the chest through
 * PickChest, and Update passes the game clock on to the monsters.
 */
#include "Controls/LayerControl.h"

#include <string>

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/DungeonLinks.h"
#include "Controls/HeroControl.h"
#include "Controls/MonsterControl.h"
#include "Items/LayerItem.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"
#include "platform/world/BoxCollider2D.h"
#include "platform/world/DoorProp.h"
#include "platform/world/TextMesh.h"

VG_REGISTER_COMPONENT(LayerControl);

namespace {
constexpr int kChestMonsterId = 3000001;
constexpr int kSpecialFromLayer = 26;
}  // namespace

void LayerControl::Awake() {
    if (!m_LayerItem) m_LayerItem = gameObject()->GetComponent<LayerItem>();
    if (m_LayerItem) m_LayerItem->Bind();
}

// Null both for an index that was never filled and for a monster already destroyed, as the handle
// then yields null.
MonsterControl* LayerControl::GetMonster(int idx) const {
    auto it = m_Monsters.find(idx);
    return it == m_Monsters.end() ? nullptr : it->second.get();
}

void LayerControl::SetLayerNum(int layerNum) {
    m_LayerNum = layerNum;
    LayerItem* item = m_LayerItem.get();
    if (!item) return;
    // Hidden before the table lookup, so a layer without rows shows "MAX" and no chest.
    if (item->m_Chest) item->m_Chest->SetActive(false);
    if (item->m_LayerNumText) item->m_LayerNumText->text = std::to_string(layerNum);
    GameConfig* g = GameConfig::Instance;
    const std::vector<DungeonInfo>* rows = g ? g->m_DungeonConfig.DungeonInfo(layerNum) : nullptr;
    if (!rows || rows->empty()) {
        if (item->m_LayerNumText) item->m_LayerNumText->text = "MAX";
        return;
    }
    bool special = false;
    if (layerNum >= kSpecialFromLayer) {
        double c = DungeonLinks::GetItemValue(EffectType::EP23);
        // Without a usable bonus the chance is 2, which against a roll from 0 to 100 is about 2 in
        // 100. NaN also ends up here.
        if (!(c > 0)) c = 2;
        special = c >= ToolsManager::GetRandom(0.0f, 100.0f);
    }
    const MonsterInfo* specialLook = special ? g->m_MonsterConfig.GetMonster(kChestMonsterId) : nullptr;
    // A special look that cannot be placed costs the layer its special, not its monsters.
    if (special && (!specialLook || !specialLook->go.tree)) special = false;
    for (size_t i = 0; i < rows->size(); ++i) {
        const DungeonInfo& row = (*rows)[i];
        if (i >= item->m_MList.size() || !item->m_MList[i]) continue;  // no slot for it
        platform::GameObject* slot = item->m_MList[i].get();
        // The slot only lends its x position; it is hidden even when no monster can be placed
        // there.
        slot->SetActive(false);
        const MonsterInfo* look = special ? specialLook : g->m_MonsterConfig.GetMonster(row.id);
        if (!look || !look->go.tree) continue;
        platform::GameObject* copy = platform::Instantiate(look->go, gameObject());
        if (!copy) continue;
        copy->transform()->localScale = look->scale;
        copy->transform()->localPosition = {slot->transform()->localPosition.x, look->y, -5};
        copy->name = std::to_string(i);
        if (auto* mc = copy->GetComponent<MonsterControl>()) {
            mc->Init(layerNum, row, special);
            // The sign is opposite to the heroes' walking direction: on odd layers they move by -1
            // and the monster gets 1.
            mc->SetFacing(layerNum % 2 != 0 ? 1 : -1);
            m_Monsters[static_cast<int>(i)] = mc;
            // At most one special per layer: the first monster placed takes it, and the following
            // rows use their own look.
            special = false;
        }
    }
    // The item list must be loaded before CheckLayerChest, which shows the chest only if the list
    // has entries and the chest is untaken.
    DungeonLinks::GetDropItem(layerNum, m_ChestItem);
    CheckLayerChest();
}

void LayerControl::CheckLayerChest() {
    LayerItem* item = m_LayerItem.get();
    if (!item || !item->m_Chest) return;
    item->m_Chest->SetActive(!m_ChestItem.empty() && DungeonLinks::GetLayerChest(m_LayerNum));
}

void LayerControl::Open() {
    if (m_LayerItem && m_LayerItem->m_Door) m_LayerItem->m_Door->Open();
}

bool LayerControl::IsDead(int idx) const {
    MonsterControl* m = GetMonster(idx);
    // A missing monster counts as dead, and Att below answers 0 for it, meaning no counter-blow.
    return !m || m->IsDead();
}

double LayerControl::Att(int idx, double atk) {
    MonsterControl* m = GetMonster(idx);
    return m ? m->Att(atk) : 0;
}

void LayerControl::PickChest(HeroControl* hero) {
    // The chest belongs to this layer: a hero of another layer takes nothing and leaves it be.
    if (!hero || !hero->m_Unit || hero->m_Unit->layerNum != m_LayerNum) return;
    LayerItem* item = m_LayerItem.get();
    if (!item || !item->m_Chest) return;
    // Switched off before the claim is checked, so a touched chest raises no further triggers even
    // if it has nothing to give.
    if (auto* box = item->m_Chest->GetComponent<platform::BoxCollider2D>()) box->SetEnabled(false);
    if (m_ChestItem.empty() || !DungeonLinks::GetLayerChest(m_LayerNum)) return;
    for (int id : m_ChestItem) DungeonLinks::AddChest(id);
    DungeonLinks::ShowAlert("恭喜您获得" + std::to_string(m_ChestItem.size()) + "个宝箱", 1.5f);
    // Recorded after the items are handed out and before CheckLayerChest, which reads this record
    // to hide the chest. Later heroes then stop at the test above.
    DungeonLinks::SetLayerChest(m_LayerNum);
    CheckLayerChest();
}

void LayerControl::Update() {
    GameConfig* g = GameConfig::Instance;
    // Runs on a change of the game clock, not per frame: many frames with the same m_CurrentTimer
    // give the monsters one tick.
    if (!g || g->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = g->m_CurrentTimer;
    // Copies: a tick may end in a destroy that changes the table.
    std::vector<platform::Handle<MonsterControl>> ms;
    for (auto& [idx, m] : m_Monsters) ms.push_back(m);
    for (auto& m : ms)
        if (m) m->CheckTime();
}
