// UserControl: currencies, rewards, the chest queue, bond states and daily counters.
#include "Controls/UserControl.h"

namespace {

// What the accessors hand out before a record exists (between loads, in tests).
template <class M>
M& EmptyMap() {
    static M m;
    m.clear();
    return m;
}

}  // namespace

const tsl::ordered_map<int, InfoState>& UserControl::GetFetterDatas() const {
    return m_SData ? m_SData->FetterDatas : EmptyMap<tsl::ordered_map<int, InfoState>>();
}

tsl::ordered_map<int, HeroData>& UserControl::GetHeroDatas() {
    return m_SData ? m_SData->HeroDatas : EmptyMap<tsl::ordered_map<int, HeroData>>();
}

HeroData* UserControl::GetHeroDatas(int id) {
    if (!m_SData) return nullptr;
    auto it = m_SData->HeroDatas.find(id);
    return it == m_SData->HeroDatas.end() ? nullptr : &it.value();
}

tsl::ordered_map<int, ItemData>& UserControl::GetItemDatas() {
    return m_SData ? m_SData->ItemDatas : EmptyMap<tsl::ordered_map<int, ItemData>>();
}

ItemData* UserControl::GetItemDatas(int id) {
    if (!m_SData) return nullptr;
    auto it = m_SData->ItemDatas.find(id);
    return it == m_SData->ItemDatas.end() ? nullptr : &it.value();
}

tsl::ordered_map<int, BuildingData>& UserControl::GetBuildingDatas() {
    return m_SData ? m_SData->BuildingDatas : EmptyMap<tsl::ordered_map<int, BuildingData>>();
}

BuildingData* UserControl::GetBuildingDatas(int id) {
    if (!m_SData) return nullptr;
    auto it = m_SData->BuildingDatas.find(id);
    return it == m_SData->BuildingDatas.end() ? nullptr : &it.value();
}

int UserControl::GetGoldenIngot() {
    if (!m_SData) return 0;
    if (m_SData->GoldenIngot <= 0) m_SData->GoldenIngot = 0;
    return m_SData->GoldenIngot;
}

double UserControl::GetRuby() const { return m_SData ? m_SData->Ruby : 0; }
int UserControl::GetMagicArrayNum() const { return m_SData ? m_SData->MagicArrayNum : 0; }
double UserControl::GetKillNum() const { return m_SData ? m_SData->HkillNum : 0; }
