/*
 * Builds layers below each other, moves heroes down through them and summons new heroes into the
 * home or a layer. m_Layers, ordered by layer number, is the shared state: InitLayer adds to it,
 * SetSeal drops the layers left behind, and lookups go through it. Awake has to find the templates
 * before Start builds the first layers. NextLayer prepares the layer below a hero; EnterLayer
 * moves the hero there and raises the record when it is new. The bursts are coroutines that call
 * AddCharacter once per step.
 */
#include "Controls/DungeonControl.h"

#include <algorithm>
#include <string>

#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/DungeonLinks.h"
#include "Controls/HeroControl.h"
#include "Controls/HomeControl.h"
#include "Controls/LayerControl.h"
#include "Controls/RotationControl.h"
#include "Controls/UserControl.h"
#include "Configs/TextConfig.h"
#include "Datas/Def.h"
#include "Items/LayerItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(DungeonControl);

namespace {
constexpr int kFirstDivineSkill = 2020001;
constexpr int kLastDivineSkill = 2020005;
constexpr int kClearStoreEntry = 5010003;
constexpr int kElf = 1000003;
constexpr int kBurstWarrior = 1000004;

std::string BusyText() { return GameConfig::Instance ? Def::lc->GetText(TextType::BText104) : std::string(); }

int DungeonMaxLevel() { return GameConfig::Instance ? GameConfig::Instance->m_DungeonConfig.GetDungeonMaxLevel() : 0; }

// A layer object's name is its number in plain decimal; false for anything else.
bool ParseLayerName(const std::string& s, int& out) {
    // Nine digits at most keep the value within int, since 999999999 still fits.
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}
}  // namespace

DungeonControl::~DungeonControl() {
    if (Instance == this) Instance = nullptr;
}

void DungeonControl::Awake() {
    Instance = this;
    platform::GameObject* self = gameObject();
    if (platform::GameObject* home = self->Find("0")) m_Home = home->GetComponent<HomeControl>();
    m_End = self->Find("End");
    m_LayerItem1 = self->Find("LayerItem11");
    m_LayerItem2 = self->Find("LayerItem12");
    if (m_LayerItem1) m_LayerItem1->SetActive(false);
    if (m_LayerItem2) m_LayerItem2->SetActive(false);
}

void DungeonControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DungeonControl::Start() {
    int m = DungeonLinks::MaxLayer();
    int maxLevel = DungeonMaxLevel();
    // Builds at most the last 20 layers up to the record: a MaxLayer of 25 gives 6 to 25, one of
    // 12 gives 1 to 12. Numbers from the dungeon's max level on are left out.
    for (int n = m < 21 ? 1 : m - 19; n <= m; ++n)
        if (n < maxLevel) InitLayer(n);
    SetEnd();
}

void DungeonControl::InitLayer(int layerNum) {
    if (m_Layers.count(layerNum) && m_Layers[layerNum]) return;
    platform::GameObject* tpl = (layerNum % 2 != 0 ? m_LayerItem1 : m_LayerItem2).get();
    if (!tpl) return;
    platform::GameObject* copy = platform::Instantiate(tpl, gameObject());
    if (!copy) return;
    copy->name = std::to_string(layerNum);
    copy->SetActive(true);
    auto* layer = copy->GetComponent<LayerControl>();
    if (!layer) {
        platform::Destroy(copy);
        return;
    }
    // Entered only now that the layer stands, so that no number waits empty.
    m_Layers[layerNum] = layer;
    layer->SetLayerNum(layerNum);
    platform::Vector3 p = tpl->transform()->position();
    // The map already holds the new layer, so its size is the layer's place from the top: the
    // third layer built stands 3 units below its template.
    copy->transform()->SetPosition({p.x, p.y - static_cast<float>(m_Layers.size()), 0});
}

void DungeonControl::SetEnd() {
    if (m_Layers.empty() || !m_End) return;
    platform::Vector3 p = m_End->transform()->position();
    // The height follows from the layer count, so this has to run after layers are added or
    // removed; 20 layers put the marker at -31.
    m_End->transform()->SetPosition({p.x, -11.0f - static_cast<float>(m_Layers.size()), 0});
}

void DungeonControl::SetSeal() {
    int m = DungeonLinks::MaxLayer();
    if (m <= 20) return;
    bool removed = false;
    // Keys rise through the map, so the loop can stop at the first layer to keep; with a record of
    // 23, layers 1 to 3 go and 4 to 23 stay.
    for (auto it = m_Layers.begin(); it != m_Layers.end() && it->first <= m - 20;) {
        if (LayerControl* layer = it->second.get()) {
            // Hidden at once but destroyed 5 seconds later, while the map forgets it right away,
            // so lookups no longer find it.
            layer->gameObject()->SetActive(false);
            platform::Destroy(layer->gameObject(), 5.0f);
        }
        it = m_Layers.erase(it);
        removed = true;
    }
    if (!removed) return;
    int i = 0;
    for (auto& [n, layer] : m_Layers) {
        ++i;
        // The remaining layers close up from the top: the first at -11.25, the twentieth at
        // -30.25, just above the marker that SetEnd places at -31.
        if (layer) layer->gameObject()->transform()->SetPosition({1, -10.25f - static_cast<float>(i), 0});
    }
    if (RotationControl::Instance) RotationControl::Instance->SetPos(2);
    DungeonLinks::RefreshSeal();
    SetEnd();
}

void DungeonControl::NextLayer(HeroControl* hero) {
    if (!hero || !hero->m_Unit) return;
    int k = hero->m_Unit->layerNum + 1;
    if (m_Layers.count(k)) return;
    // A missing number smaller than the deepest one, such as a sealed layer, is not built again.
    if (!m_Layers.empty() && k < m_Layers.rbegin()->first) return;
    DungeonLinks::PlaySound(AudioClipType::Balloon);
    InitLayer(k);
    SetEnd();
}

void DungeonControl::EnterLayer(HeroControl* hero) {
    if (!hero || !hero->m_Unit) return;
    int k = hero->m_Unit->layerNum;
    DungeonLinks::TCEnterLayer(k);
    DungeonLinks::SetNovice(TaskType::S8, 0, 1);
    DungeonLinks::SetNovice(TaskType::S12, 0, 1);
    // A hero at home has layerNum 0 and so heads for layer 1; once that is sealed, a record of 25
    // sends the hero to layer 6.
    k += 1;
    int m = DungeonLinks::MaxLayer();
    if (!m_Layers.count(k)) {
        // The home's portal leads to the topmost layer built.
        k = m <= 20 ? 1 : m - 19;
        if (!m_Layers.count(k)) return;
    }
    LayerControl* layer = m_Layers[k].get();
    if (!layer) return;
    if (m < k) {
        // The record goes up first because SetSeal reads it again: stepping from 20 to 21 seals
        // layer 1. The layer being entered is not among those sealed, as its number is above the
        // old record.
        DungeonLinks::AddMaxLayer(1);
        SetSeal();
    }
    LayerItem* item = layer->m_LayerItem.get();
    if (!item || !item->m_Tmp) return;
    layer->Open();
    platform::GameObject* go = hero->gameObject();
    // The parent is set before localPosition, because that position is relative to the new layer.
    go->SetParent(layer->gameObject());
    hero->m_Unit->layerNum = k;
    platform::Vector3 p = item->m_Tmp->transform()->localPosition;
    p.z = ToolsManager::GetRandom(-1.0f, -3.0f);
    go->transform()->localPosition = p;
}

LayerControl* DungeonControl::GetLayers(int idx) const {
    auto it = m_Layers.find(idx);
    return it == m_Layers.end() ? nullptr : it->second.get();
}

bool DungeonControl::IsDead(int layerNum, int idx) const {
    LayerControl* layer = GetLayers(layerNum);
    // A layer that is not built reports its units as dead, and Att deals 0 there.
    return !layer || layer->IsDead(idx);
}

double DungeonControl::Att(int layerNum, int idx, double atk) {
    LayerControl* layer = GetLayers(layerNum);
    return layer ? layer->Att(idx, atk) : 0;
}

LayerControl* DungeonControl::GetDeepestLayer() const {
    int maxLevel = DungeonMaxLevel();
    for (auto it = m_Layers.rbegin(); it != m_Layers.rend(); ++it)
        if (it->first <= maxLevel && it->second) return it->second.get();
    return nullptr;
}

DungeonControl::UnitKind DungeonControl::KindOf(int id) {
    if (id == 1000001 || id == 1000002 || id == 1010000) return UnitKind::Warrior;
    if (id == kElf || id == kBurstWarrior) return UnitKind::Call;
    // An id not listed above is a soldier and falls under the soldier cap; Call units have no cap
    // in AddCharacter.
    return UnitKind::Soldier;
}

void DungeonControl::AddCharacter(platform::GameObject* go, int id) {
    if (!go || !GameConfig::Instance) return;
    if (!DungeonLinks::OwnsHero(id)) return;
    const HeroInfo* info = GameConfig::Instance->m_HeroConfig.GetHeroInfos(id);
    if (!info || !info->go.tree) return;
    int k = 0;
    LayerControl* layer = nullptr;
    platform::GameObject* spawn = nullptr;
    if (m_Home && go == m_Home->gameObject()) {
        spawn = go->Find("Tmp");
    } else {
        if (!ParseLayerName(go->name, k) || k == 0 || k > DungeonMaxLevel()) return;
        layer = GetLayers(k);
        // The name alone is not enough: the object must be the one registered, so a sealed layer
        // waiting for its destruction gets no hero.
        if (!layer || layer->gameObject() != go) return;
        if (layer->m_LayerItem) spawn = layer->m_LayerItem->m_Tmp.get();
    }
    if (!spawn || !DungeonLinks::GetHeroAttributes(id)) return;
    UnitKind kind = KindOf(id);
    if (kind == UnitKind::Warrior && m_WarriorNum >= DungeonLinks::GetMaxWarrior()) return;
    if (kind == UnitKind::Soldier && m_SoldierNum >= DungeonLinks::GetMaxSoldier()) return;
    platform::GameObject* copy = platform::Instantiate(info->go, go);
    if (!copy) return;
    auto* hero = copy->GetComponent<HeroControl>();
    if (!hero) {
        platform::Destroy(copy);
        return;
    }
    // Counted only now that the hero stands, so that a failed summon costs no place under a cap.
    switch (kind) {
        case UnitKind::Warrior:
            SetWarriorNum(id, 1);
            DungeonLinks::PlaySound(AudioClipType::call);
            break;
        case UnitKind::Call: SetCallNum(1); break;
        case UnitKind::Soldier: SetSoldierNum(id, 1); break;
    }
    if (layer) {
        layer->Open();
        if (layer->m_LayerItem) layer->m_LayerItem->Play();
    } else if (id == 1010000 && m_Home) {
        m_Home->Play();
    }
    copy->transform()->localScale = info->scale;
    platform::Vector3 p = spawn->transform()->localPosition;
    p.z = ToolsManager::GetRandom(-1.0f, -3.0f);
    copy->transform()->localPosition = p;
    // Init comes last, once scale and position are set; k is 0 for the home.
    hero->Init(id, k);
}

void DungeonControl::SetWarriorNum(int, int val) {
    // Floored at 0, so a surplus removal cannot leave a negative count that would loosen the cap.
    m_WarriorNum = std::max(0, m_WarriorNum + val);
    DungeonLinks::RefreshWarrior();
}

void DungeonControl::SetSoldierNum(int, int val) {
    m_SoldierNum = std::max(0, m_SoldierNum + val);
    DungeonLinks::RefreshSoldier();
}

void DungeonControl::SetCallNum(int val) {
    m_CallNum = std::max(0, m_CallNum + val);
    DungeonLinks::RefreshCall();
}

bool DungeonControl::AddElf() {
    // The remaining step count doubles as the busy flag: it reaches 0 when the burst ends, and
    // until then a second burst is refused.
    if (m_AutoAddFlfTimer > 0) {
        DungeonLinks::ShowAlert(BusyText(), 1.5f);
        return false;
    }
    // 300 steps with 0.05 seconds between them last about 15 seconds.
    m_AutoAddFlfTimer = 300;
    StartCoroutine(AutoAddElf());
    return true;
}

platform::Routine DungeonControl::AutoAddElf() {
    while (m_AutoAddFlfTimer > 0) {
        // Looked up anew each step, since layers can be sealed or added during the burst. A
        // refused summon still uses up a step.
        LayerControl* layer = GetDeepestLayer();
        platform::GameObject* go = layer ? layer->gameObject() : (m_Home ? m_Home->gameObject() : nullptr);
        AddCharacter(go, kElf);
        --m_AutoAddFlfTimer;
        co_await platform::Wait(0.05f);
    }
}

bool DungeonControl::AddWarrior(int num) {
    if (m_AutoAddWarriorTimer > 0) {
        DungeonLinks::ShowAlert(BusyText(), 1.5f);
        return false;
    }
    // Unlike the elf burst, this one has no fallback to the home and needs a layer to start.
    if (!GetDeepestLayer()) return false;
    m_AutoAddWarriorTimer = num;
    StartCoroutine(AutoAddWarrior());
    return true;
}

platform::Routine DungeonControl::AutoAddWarrior() {
    while (m_AutoAddWarriorTimer > 0) {
        LayerControl* layer = GetDeepestLayer();
        AddCharacter(layer ? layer->gameObject() : nullptr, kBurstWarrior);
        --m_AutoAddWarriorTimer;
        co_await platform::Wait(0.05f);
    }
}

bool DungeonControl::StartDivineSkill() {
    SavedData* d = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (!d) return true;
    for (int id = kFirstDivineSkill; id <= kLastDivineSkill; ++id)
        if (auto it = d->BuildingDatas.find(id); it != d->BuildingDatas.end()) it.value().t = 0;
    return true;
}

int DungeonControl::GetDivineSkillGoldenIngot() const {
    if (!GameConfig::Instance) return 0;
    const StoreInfo* entry = GameConfig::Instance->m_StoreConfig.GetStoreInfo(kClearStoreEntry);
    if (!entry) return 0;
    SavedData* d = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    int count = 0;
    if (d)
        for (int id = kFirstDivineSkill; id <= kLastDivineSkill; ++id)
            if (auto it = d->BuildingDatas.find(id); it != d->BuildingDatas.end() && it->second.t > 0) ++count;
    // The division is whole-number and comes first: a goldenIngotNum of 23 with three entries
    // whose t is above 0 gives 3 * 4 = 12.
    return count * (entry->goldenIngotNum / 5);
}
