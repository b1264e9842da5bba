/*
 * Builds the item rows and keeps a second table of drop weights beside them. Each row points back
 * at its ItemConfig, so CalcPoints and DelPoints on a row update the shared weight table directly.
 * Changing a weight does not move its entry, so ItemPointsOrderBy has to run after a round of
 * changes.
 */
#include "Configs/ItemConfig.h"

#include <algorithm>
#include <utility>

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"
#include "Configs/ItemLevelConfig.h"

void ItemInfo::CalcPoints(int lv) {
    // Items outside the pool leave here with their weight entry untouched.
    if (a <= 0 || b <= 0) return;
    // With a = 2, b = 4 and lv = 10 this is 3 + 3 * (1 * 10) = 33.
    float p = a * 1.5f + (a + 1.0f) * ((b * 0.25f) * static_cast<float>(lv));
    points = p;
    if (m_Owner) m_Owner->SetItemPoints(id, p);
}

void ItemInfo::DelPoints() {
    // Only the table entry goes; the row's own points field keeps its last value.
    if (m_Owner) m_Owner->DelItemPoints(id);
}

std::string ItemInfo::GetDesc2(const ItemLevelInfo& info) const {
    std::vector<std::string> args{ToolsManager::NumFormat(info.val)};
    if (info.effectType2 != EffectType::Empty) args.push_back(ToolsManager::NumFormat(info.val2));
    return ToolsManager::FormatText(ToolsManager::GetTextLanguage(desc2), args);
}

std::string ItemInfo::GetDesc2(const ItemLevelInfo* info) const {
    return info ? GetDesc2(*info) : std::string();
}

std::string ItemInfo::GetProduceDesc() const { return ToolsManager::GetTextLanguage(produceDesc); }

void ItemConfig::InitItem(int id, const std::string& name, const std::string& desc, float a, float b,
                          int lvUpTimer, int star, const std::string& produceDesc) {
    if (m_ItemInfos.count(id)) return;  // ids are unique; the first row stays
    ItemInfo info;
    info.id = id;
    info.InitName(name);
    info.desc2 = ToolsManager::SetTextLanguage(desc);
    info.a = a;
    info.b = b;
    info.points = 0;
    info.lvUpTimer = lvUpTimer;
    info.star = star;
    info.produceDesc = ToolsManager::SetTextLanguage(produceDesc);
    info.sprite = MyResources::LoadSprite("Art/Items/" + std::to_string(id));
    info.m_Owner = this;
    m_ItemInfos.emplace(id, std::move(info));
}

ItemInfo* ItemConfig::GetItemInfos(int id) {
    auto it = m_ItemInfos.find(id);
    // The iterator of tsl::ordered_map exposes its element as const, so a mutable row has to come
    // from value().
    return it == m_ItemInfos.end() ? nullptr : &it.value();
}

const ItemInfo* ItemConfig::GetItemInfos(int id) const {
    auto it = m_ItemInfos.find(id);
    return it == m_ItemInfos.end() ? nullptr : &it->second;
}

void ItemConfig::SetItemPoints(int itemid, float points) { m_ItemPoints[itemid] = points; }

void ItemConfig::DelItemPoints(int itemid) { m_ItemPoints.erase(itemid); }

void ItemConfig::ItemPointsOrderBy() {
    // The map keeps insertion order and cannot be sorted in place, so the pairs are sorted outside
    // and inserted into a new map.
    std::vector<std::pair<int, float>> rows(m_ItemPoints.begin(), m_ItemPoints.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& x, const auto& y) { return x.second < y.second; });
    tsl::ordered_map<int, float> sorted;
    sorted.reserve(rows.size());
    for (const auto& r : rows) sorted.emplace(r.first, r.second);
    m_ItemPoints = std::move(sorted);
}
