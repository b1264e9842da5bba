/*
 * Builds the store's rows and writes their descriptions on demand. Init passes each row to
 * InitStore, which keeps the text as language variants and files the row by id in a map that
 * remembers insertion order, so the order of the calls is the listing order. StoreInfo::GetDesc2
 * then fills the stored format from the player's state at the moment of the call, so nothing has
 * to be refreshed when a level or attack changes. The four gift rows share one format and one
 * helper, GiftPreview, and differ there only in the number of levels they look ahead.
 */
#include "Configs/StoreConfig.h"

#include <utility>

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Datas/Attributes.h"
#include "Managers/CalcManager.h"

namespace {

std::string N(double x) { return ToolsManager::NumFormat(x); }

// Preview of item 7010065 after step more levels: current and next base attack and bonus.
std::string GiftPreview(const std::string& f, int step) {
    const int id = 7010065;
    GameConfig* gc = GameConfig::Instance;
    SavedData* sd = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    // The preview is blank whenever a source is absent: no config or save, no record or row for
    // the item, or no level left to gain.
    if (!gc || !sd) return "";
    auto rec = sd->ItemDatas.find(id);
    if (rec == sd->ItemDatas.end() || !gc->m_ItemConfig.GetItemInfos(id)) return "";
    const int L = rec->second.l;
    const ItemLevelConfig& levels = gc->m_ItemLevelConfig;
    if (L >= levels.GetMaxLevel(id)) return "";
    // The target level must exist in full: with a maximum of 100, level 90 plus a step of 12 asks
    // for level 102, finds no row and gives a blank.
    const ItemLevelInfo* next = levels.GetItemLevel(id, L + step);
    if (!next) return "";
    // Item levels start at 1, so level 0 has no row to read and the current values are shown as 0
    // instead.
    if (L > 0) {
        const ItemLevelInfo* cur = levels.GetItemLevel(id, L);
        if (!cur) return "";
        return ToolsManager::FormatText(f, {N(cur->val), N(next->val), N(cur->val2), N(next->val2)});
    }
    return ToolsManager::FormatText(f, {N(0), N(next->val), N(0), N(next->val2)});
}

}  // namespace

void StoreConfig::Init() {
    // Placeholders 0 and 1 take the current and next val, 2 and 3 the current and next val2;
    // GiftPreview passes its numbers in exactly this order.
    const char* gift = "提升勇士和士兵的攻击力。\n基础攻击力：{0} -> <color=#45FF00>{1}</color>\n"
                       "攻击加成：{2}% -> <color=#45FF00>{3}%</color>";
    // This entry is listed first although its id is the highest.
    InitStore(5010008, "小金库", "每日限制5次", "获得金砖：{0}", 10);
    InitStore(5010001, "点金术", "", "获得金币：{0}", 10);
    InitStore(5010002, "白铃召唤", "", "生命值：{0}，攻击力：{1}", 10);
    InitStore(5010003, "重置之钥", "", "恢复全部技能。", 20);
    InitStore(5010004, "勇者之赐", "广告每日限制5次", gift, 10);
    InitStore(5010005, "勇者之赐x5", "广告每日限制5次", gift, 50);
    InitStore(5010006, "勇者之赐x12", "广告每日限制5次", gift, 110);
    InitStore(5010007, "勇者之赐x35", "广告每日限制5次", gift, 300);
}

void StoreConfig::InitStore(int id, const std::string& name, const std::string& desc,
                            const std::string& desc2, int goldenIngotNum) {
    if (m_StoreInfo.count(id)) return;  // ids are unique; the first row stays
    StoreInfo info;
    info.id = id;
    info.InitName(name);
    info.InitDesc(desc);
    info.desc2 = ToolsManager::SetTextLanguage(desc2);
    info.goldenIngotNum = goldenIngotNum;
    info.sprite = MyResources::LoadSprite("Art/Stores/" + std::to_string(id));
    m_StoreInfo.emplace(id, std::move(info));
}

// Map iterators expose the mapped value as const through second, so the mutable overload has to go
// through value().
StoreInfo* StoreConfig::GetStoreInfo(int id) {
    auto it = m_StoreInfo.find(id);
    return it == m_StoreInfo.end() ? nullptr : &it.value();
}

const StoreInfo* StoreConfig::GetStoreInfo(int id) const {
    auto it = m_StoreInfo.find(id);
    return it == m_StoreInfo.end() ? nullptr : &it->second;
}

std::string StoreInfo::GetDesc2() const {
    const std::string f = ToolsManager::GetTextLanguage(desc2);
    switch (id) {
        case 5010001:
            return GameConfig::Instance ? ToolsManager::FormatText(f, {N(GameConfig::Instance->Get5010001Coin())}) : "";
        case 5010002: {
            // Stays 0 when the calculator or the attributes of 1010000 are missing, so the text
            // still appears, with an attack of 0.
            double atk = 0;
            CalcManager* calc = UserControl::Instance ? UserControl::Instance->m_CalcManager.get() : nullptr;
            if (const Attributes* w = calc ? calc->GetHeroAttributes(1010000) : nullptr)
                atk = w->GetVal(AttributeType::ATK);
            // The second number is six times the attack: 50 gives 300.
            return ToolsManager::FormatText(f, {N(1), N(6 * atk)});
        }
        case 5010008:
            return ToolsManager::FormatText(f, {N(10)});
        // The steps 1, 5, 12 and 35 match the multiples in the entry names, so a changed pack size
        // has to be changed in both places.
        case 5010004:
            return GiftPreview(f, 1);
        case 5010005:
            return GiftPreview(f, 5);
        case 5010006:
            return GiftPreview(f, 12);
        case 5010007:
            return GiftPreview(f, 35);
        default:  // 5010003 and any other entry: the text as it stands
            return f;
    }
}
