/*
 * Turns the save record into bonus totals and hero attributes. Calc drives it: bonds, skills and
 * items are summed into maps, mostly as raw numbers by effect type, then CalcHero multiplies the
 * level rows by them. The getters convert a raw sum on reading, with a neutral value where nothing
 * was summed. Order matters twice: CalcSkill comes before CalcItemEffect, whose sums are scaled by
 * item skills, and CalcHero comes last. Init must have made the attribute slots beforehand, as a
 * hero without them is skipped.
 */
#include "Managers/CalcManager.h"

#include "Configs/GameConfig.h"
#include "Controls/BaseControl.h"
#include "Controls/UserControl.h"
#include "Datas/SavedData.h"
#include "View/TopBarView.h"

namespace {

// The hero set apart in the formulas: he takes a share of the soldiers' attack and has his own
// price effect.
constexpr int kWarrior = 1010000;

UserControl* User() { return UserControl::Instance; }
bool HasRecord() { return User() && User()->GetSData(); }

// The shell and its bars come and go with "Main"; a recalculation may run while they are away.
void RefreshShell() {
    if (BaseControl::Instance) BaseControl::Instance->Refresh();
}
void RefreshTopBarLines() {
    TopBarView* top = BaseControl::Instance ? BaseControl::Instance->GetTopBarView() : nullptr;
    if (!top) return;
    top->RefreshGoldenIngot();
    top->RefreshRuby();
}

// The player counters the caps follow, read at the moment of the call.
double GoldenIngotHeld() { return User() ? User()->GetGoldenIngot() : 0; }
double RubyHeld() { return User() ? User()->GetRuby() : 0; }
double NewWorldsStarted() { return User() ? User()->GetMagicArrayNum() : 0; }
double AllTimeKills() { return User() ? User()->GetKillNum() : 0; }
HeroData* HeroRecord(int id) { return User() ? User()->GetHeroDatas(id) : nullptr; }

}  // namespace

// ---- conversion ---------------------------------------------------------------

double CalcManager::EmptyValue(EffectType type) {
    int v = static_cast<int>(type);
    if (type == EffectType::S001) return -1;
    // Types 4 to 7 and 61 to 85 answer 0, neutral in a sum; the rest answer 1, neutral in a
    // product.
    if ((v >= 4 && v <= 7) || (v >= 61 && v <= 85)) return 0;
    return 1;
}

double CalcManager::Convert(EffectType type, double s) {
    int v = static_cast<int>(type);
    // A raw sum of 25 becomes 0.25 for types 4 to 7 and 1.25 for 9 to 59; other types pass
    // unchanged.
    if (v >= 4 && v <= 7) return s / 100;
    if (v >= 9 && v <= 59) return 1 + s / 100;
    return s;
}

// Converting the sum and not each source makes bonuses add: 10 and 15 on a type from 9 to 59 give
// 1.25, not 1.1 times 1.15.
double CalcManager::Read(const tsl::ordered_map<EffectType, double>& map, EffectType type) {
    auto it = map.find(type);
    return it == map.end() ? EmptyValue(type) : Convert(type, it->second);
}

double CalcManager::GetItemValue(EffectType type) const { return Read(m_ItemValue, type); }
double CalcManager::GetSkillValue(EffectType type) const { return Read(m_SkillValue, type); }
double CalcManager::GetFetterValue(EffectType type) const { return Read(m_FetterValue, type); }

double CalcManager::GetSkill2HeroValue(int heroid, EffectType type) const {
    const tsl::ordered_map<int, double>* map = nullptr;
    switch (type) {
        case EffectType::ES101: map = &m_Skill2HeroValue1; break;
        case EffectType::ES102: map = &m_Skill2HeroValue2; break;
        case EffectType::ES103: map = &m_Skill2HeroValue3; break;
        case EffectType::ES104: map = &m_Skill2HeroValue4; break;
        // Only four effects are kept per hero; another type gets its neutral value, whatever the
        // hero.
        default: return EmptyValue(type);
    }
    auto it = map->find(heroid);
    // The hero maps hold raw percentages, so 40 gives 1.4 here, whereas m_Skill2ItemValue already
    // holds the finished factor.
    return it == map->end() ? 1 : 1 + it->second / 100;
}

double CalcManager::GetSkill2ItemValue(int itemid) const {
    auto it = m_Skill2ItemValue.find(itemid);
    return it == m_Skill2ItemValue.end() ? 1 : it->second;
}

// ---- capped item bonuses --------------------------------------------------------

double CalcManager::Capped(double v, double cap) { return v <= 1 ? 1 : (v < cap ? v : cap); }

double CalcManager::GetGoldenIngotValue(EffectType type) const {
    // With 500 ingots the cap is 1.5: an item value of 1.8 gives 1.5, one of 1.2 stays 1.2. With
    // none held the cap is 1 and the bonus has no effect.
    return Capped(GetItemValue(type), 1 + GoldenIngotHeld() / 1000);
}
double CalcManager::GetRubyValue(EffectType type) const {
    return Capped(GetItemValue(type), 1 + RubyHeld() / 1000);
}
double CalcManager::GetNewMapValueAtk(EffectType type) const {
    return Capped(GetItemValue(type), 1 + NewWorldsStarted() / 500);
}
double CalcManager::GetNewMapValueHP(EffectType type) const {
    return Capped(GetItemValue(type), 1 + NewWorldsStarted() / 500);
}
double CalcManager::GetKillMonsterValueAtk(EffectType type) const {
    return Capped(GetItemValue(type), 1 + AllTimeKills() / 100000);
}
double CalcManager::GetKillMonsterValueHP(EffectType type) const {
    // Health needs twice the kills of attack: 100000 kills cap this at 1.5 and the attack bonus at
    // 2.
    return Capped(GetItemValue(type), 1 + AllTimeKills() / 200000);
}

// ---- buildings ------------------------------------------------------------------

double CalcManager::GetDivineSkillValue(int id) const {
    const BuildingData* rec = User() ? User()->GetBuildingDatas(id) : nullptr;
    if (!rec || !GameConfig::Instance) return 1;
    const BuildingLevelInfo* row = GameConfig::Instance->m_BuildingLevelConfig.GetBuildingLevel(id, rec->l);
    if (!row) return 1;
    double v = row->val;
    switch (id) {
        case 2010001:
        case 2010008: return v;
        // Item effects enter in two ways: as a factor on the building's value here, and added to
        // it in the next case.
        case 2010003: return GetItemValue(EffectType::EP9) * v;
        case 2010004: return GetItemValue(EffectType::EP12) + v;
        case 2010005:
        case 2010006: return 1 + v / 100;
        // A bare share, unlike the factor above: v of 20 gives 0.2 here and 1.2 for 2010005.
        case 2010007: return v / 100;
        // The item effect scales the percentage, not the whole factor: 1.2 with v of 50 gives 1.6.
        // While CheckSkill is false the result is 1.
        case 2020001: return rec->CheckSkill() ? 1 + GetItemValue(EffectType::EP29) * v / 100 : 1;
        case 2020002: return rec->CheckSkill() ? 1 + GetItemValue(EffectType::EP30) * v / 100 : 1;
        case 2020003: return rec->CheckSkill() ? 1 + GetItemValue(EffectType::EP31) * v / 100 : 1;
        case 2020004: return rec->CheckSkill() ? v : 1;
        case 2020005: return rec->CheckSkill() ? GetItemValue(EffectType::EV10) + v : 1;
        default: return 1;
    }
}

// ---- recalculation --------------------------------------------------------------

void CalcManager::Calc(CalcType type) {
    // Without a record (a full reset, or "Main" reloading under a delayed request) there is
    // nothing to sum, and the last values stay.
    if (!HasRecord() || !GameConfig::Instance) return;
    switch (type) {
        // Skills come before items, because SwitchEffectType scales each item value by a factor
        // CalcSkill builds.
        case CalcType::Init:
            CalcFetter();
            CalcSkill();
            CalcItemEffect();
            break;
        // Item sums contain skill factors, so a skill change makes them stale as well; an item
        // change leaves the skill and bond sums as they are.
        case CalcType::SkillUpgrade:
            CalcSkill();
            CalcItemEffect();
            break;
        case CalcType::ItemUpgrade:
            CalcItemEffect();
            break;
        case CalcType::FetterBuy:
            CalcFetter();
            CalcItemEffect();
            break;
        default:
            break;
    }
    // Runs for any type, since bonds, skills and items all feed the hero formulas.
    CalcHero();
    if (type != CalcType::Init) RefreshShell();
    RefreshTopBarLines();
}

int CalcManager::CalcFetter() {
    m_FetterValue.clear();
    if (!User() || !GameConfig::Instance) return 0;
    int n = 0;
    for (const auto& [id, state] : User()->GetFetterDatas()) {
        if (state != InfoState::B) continue;
        const FetterInfo* row = GameConfig::Instance->m_TCConfig.GetFetters(id);
        if (!row || row->effectType == EffectType::Empty) continue;
        // A type seen for the first time starts at 0, so bonds sharing an effect add up.
        m_FetterValue[row->effectType] += row->pro;
        ++n;
    }
    return n;
}

int CalcManager::CalcSkill() {
    // The adders only ever add, so all six maps are emptied first; a leftover would be counted
    // again on each recalculation.
    m_SkillValue.clear();
    m_Skill2ItemValue.clear();
    m_Skill2HeroValue1.clear();
    m_Skill2HeroValue2.clear();
    m_Skill2HeroValue3.clear();
    m_Skill2HeroValue4.clear();
    if (!User()) return 0;
    int n = 0;
    // Every saved hero counts, owned or not: skills bought in an earlier world stay.
    for (const auto& [heroid, hero] : User()->GetHeroDatas())
        for (const auto& [skillid, level] : hero.s)
            if (level >= 1) {
                SwitchSkillEffectType(heroid, skillid, level);
                ++n;
            }
    return n;
}

void CalcManager::SwitchSkillEffectType(int heroid, int skillid, int level) {
    GameConfig* g = GameConfig::Instance;
    if (!g) return;
    const SkillInfo* skill = g->m_SkillConfig.GetSkillInfos(skillid);
    const SkillLevelInfo* row = g->m_SkillLevelConfig.GetSkillLevel(skillid, level);
    // A skill or level that left the tables gives nothing, though CalcSkill still counts it in its
    // result.
    if (!skill || !row) return;
    double v = row->GetVal(*skill);
    // The skill type picks the target: this hero alone, the shared sums by effect type, or one
    // item's factor.
    switch (skill->skillType) {
        case SkillType::StateEnhancement:
            switch (row->effectType) {
                case EffectType::ES101: AddSkill2HeroValue(m_Skill2HeroValue1, heroid, v); break;
                case EffectType::ES102: AddSkill2HeroValue(m_Skill2HeroValue2, heroid, v); break;
                case EffectType::ES103: AddSkill2HeroValue(m_Skill2HeroValue3, heroid, v); break;
                case EffectType::ES104: AddSkill2HeroValue(m_Skill2HeroValue4, heroid, v); break;
                default: break;
            }
            break;
        case SkillType::SupportSkill:
            AddSkillValue(row->effectType, v);
            break;
        case SkillType::ItemEnhancement:
            AddSkill2ItemValue(skill->itemid, v);
            break;
    }
}

int CalcManager::CalcItemEffect() {
    m_ItemValue.clear();
    GameConfig* g = GameConfig::Instance;
    if (!User() || !g) return 0;
    int n = 0;
    auto& items = User()->GetItemDatas();
    // Iterators and not a range loop, because levels are repaired in place through it.value().
    for (auto it = items.begin(); it != items.end(); ++it) {
        int id = it->first;
        ItemData& rec = it.value();
        ItemInfo* item = g->m_ItemConfig.GetItemInfos(id);
        if (!item) continue;
        int max = g->m_ItemLevelConfig.GetMaxLevel(id);
        if (rec.l > max) {
            // A level beyond the table (an older table, a damaged file) is repaired in the record.
            rec.l = max;
            item->DelPoints();
        } else {
            item->CalcPoints(rec.l);
        }
        // An item at level 0 had CalcPoints called above but adds no effect.
        if (rec.l < 1) continue;
        const ItemLevelInfo* row = g->m_ItemLevelConfig.GetItemLevel(id, rec.l);
        if (!row) continue;
        if (row->effectType != EffectType::Empty) SwitchEffectType(id, row->effectType, row->val);
        if (row->effectType2 != EffectType::Empty) SwitchEffectType(id, row->effectType2, row->val2);
        ++n;
    }
    // Called after the loop, when the points of all items with a table row have been renewed.
    g->m_ItemConfig.ItemPointsOrderBy();
    return n;
}

void CalcManager::SwitchEffectType(int itemid, EffectType type, double val) {
    // A value of 20 with an item factor of 1.5 adds 30; without such a skill the factor is 1.
    AddItemValue(type, GetSkill2ItemValue(itemid) * val);
}

void CalcManager::AddSkill2HeroValue(tsl::ordered_map<int, double>& map, int heroid, double val) {
    map[heroid] += val;
}

void CalcManager::AddSkill2ItemValue(int itemid, double val) {
    // The table gives an item at most one such skill; a second one would add its share.
    auto it = m_Skill2ItemValue.find(itemid);
    // The first skill sets the base of 1: 50 gives 1.5, and a further 30 gives 1.8, not 1.95.
    if (it == m_Skill2ItemValue.end())
        m_Skill2ItemValue[itemid] = 1 + val / 100;
    else
        it.value() += val / 100;
}

void CalcManager::AddSkillValue(EffectType type, double val) { m_SkillValue[type] += val; }
void CalcManager::AddItemValue(EffectType type, double val) { m_ItemValue[type] += val; }

// ---- hero attributes ------------------------------------------------------------

void CalcManager::Init() {
    if (!GameConfig::Instance) return;
    const auto& heroes = GameConfig::Instance->m_HeroConfig.m_HeroInfos;
    for (auto it = heroes.end(); it != heroes.begin();) {
        --it;
        // emplace leaves an existing slot alone, so a repeated Init loses no values.
        m_HeroAttributes.emplace(it->first, Attributes());
        m_HeroNextAttributes.emplace(it->first, Attributes());
    }
}

Attributes* CalcManager::GetHeroAttributes(int heroid) {
    auto it = m_HeroAttributes.find(heroid);
    return it == m_HeroAttributes.end() ? nullptr : &it.value();
}

Attributes* CalcManager::GetHeroNextAttributes(int heroid) {
    auto it = m_HeroNextAttributes.find(heroid);
    return it == m_HeroNextAttributes.end() ? nullptr : &it.value();
}

double CalcManager::CalcHeroLeveUpCoin(int heroid, int lv) const {
    GameConfig* g = GameConfig::Instance;
    // Beyond the top level there is no row to read, so the price is 0.
    if (!g || lv > g->m_HeroLevelConfig.GetMaxLevel(heroid)) return 0;
    const Attributes* base = g->m_HeroLevelConfig.GetBaseLevel(heroid, lv);
    if (!base) return 0;
    double price = base->GetVal(AttributeType::LEVELUP);
    // The effect lowers the price by division: 1000 at a factor of 1.25 costs 800.
    return price / GetItemValue(heroid == kWarrior ? EffectType::EP21 : EffectType::EP22);
}

double CalcManager::GetHeroAtkSum() {
    GameConfig* g = GameConfig::Instance;
    if (!g) return 0;
    double sum = 0;
    const auto& heroes = g->m_HeroConfig.m_HeroInfos;
    for (auto it = heroes.end(); it != heroes.begin();) {
        --it;
        int id = it->first;
        // The warrior is left out, as this sum goes into his own attack; hidden heroes derive
        // theirs from his and don't count either.
        if (id == kWarrior || it->second.unitType == UnitType::Hide) continue;
        const Attributes* cur = GetHeroAttributes(id);
        const HeroData* rec = HeroRecord(id);
        if (!cur || !rec || rec->l <= 0) continue;
        // Reads stored results and computes none, so the sum is only as fresh as the soldiers'
        // last calculation.
        sum += cur->GetVal(AttributeType::ATK);
    }
    return sum;
}

void CalcManager::CalcHero() {
    GameConfig* g = GameConfig::Instance;
    if (!g) return;
    using A = AttributeType;
    using E = EffectType;
    const auto& heroes = g->m_HeroConfig.m_HeroInfos;
    // Last row first: soldiers, then the warrior (who takes a share of their attack), then the
    // special heroes (who copy the warrior).
    for (auto it = heroes.end(); it != heroes.begin();) {
        --it;
        int id = it->first;
        const HeroInfo& row = it->second;
        Attributes* cur = GetHeroAttributes(id);
        Attributes* next = GetHeroNextAttributes(id);
        HeroData* rec = HeroRecord(id);
        if (!cur || !next || !rec) continue;
        int lv = rec->l;
        // Emptied first, because CalcHeroAttr leaves its target alone for a level without a row
        // and old values would stay.
        cur->Clear();
        next->Clear();
        if (row.unitType != UnitType::Hide) {
            CalcHeroAttr(row, lv, *cur);
            // The top level has no next one; a saved level of INT_MAX must not wrap.
            if (lv <= g->m_HeroLevelConfig.GetMaxLevel(id)) CalcHeroAttr(row, lv + 1, *next);
            continue;
        }
        const Attributes* w = GetHeroAttributes(kWarrior);
        Attributes none;
        none.Clear();
        if (!w) w = &none;
        double wHp = w->GetVal(A::HP), wAtk = w->GetVal(A::ATK), wMs = w->GetVal(A::MSPEED);
        // Starting values for heroes that set only some: 1000003 and 1000004 keep 1 health and the
        // warrior's movement speed.
        double hp = 1, atk = 0, ms = wMs;
        switch (id) {
            case 1000001:
                // The constant adds to the item value before multiplying: 1.2 and a warrior health
                // of 1000 give 4.2 times that, 4200.
                hp = (GetItemValue(E::EP10) + 3) * wHp;
                atk = (GetItemValue(E::EP11) + 5) * wAtk;
                ms = GetItemValue(E::EP55) * wMs;
                break;
            case 1000002:
                hp = (GetItemValue(E::EP13) + 32) * wHp;
                atk = (GetItemValue(E::EP14) + 15) * wAtk;
                break;
            case 1000003:
                atk = 6 * wAtk;
                break;
            case 1000004:
                atk = (GetItemValue(E::EP41) + 1) * wAtk;
                break;
            default:  // a hidden hero the table does not name: the warrior's values
                hp = wHp;
                atk = wAtk;
                break;
        }
        cur->SetVal(A::HP, hp);
        cur->SetVal(A::ATK, atk);
        cur->SetVal(A::MSPEED, ms);
        cur->SetVal(A::ASPEED, w->GetVal(A::ASPEED));
        cur->SetVal(A::LEVELUP, 1);
        // A hidden hero has no level rows read here, so its next-level values are all filled with
        // 1.
        for (A t : {A::HP, A::ATK, A::MSPEED, A::ASPEED, A::LEVELUP}) next->SetVal(t, 1);
        // Written to the record on each pass, replacing whatever level was saved.
        rec->l = 1;
    }
}

void CalcManager::CalcHeroAttr(const HeroInfo& row, int lv, Attributes& target) {
    GameConfig* g = GameConfig::Instance;
    if (!g) return;
    using A = AttributeType;
    using E = EffectType;
    int id = row.id;
    if (lv > g->m_HeroLevelConfig.GetMaxLevel(id)) return;
    const Attributes* base = g->m_HeroLevelConfig.GetBaseLevel(id, lv);
    if (!base) return;
    // The level row is a shared record that the price lookup refills: read it first.
    const double bHp = base->GetVal(A::HP), bAtk = base->GetVal(A::ATK);
    const double bMs = base->GetVal(A::MSPEED), bAs = base->GetVal(A::ASPEED);
    auto I = [this](E k) { return GetItemValue(k); };
    auto D = [this](int b) { return GetDivineSkillValue(b); };
    // The value as is divided by its bonuses while hp and atk are multiplied, so 2 with a factor
    // of 1.25 becomes 1.6.
    double hp, atk, as;
    if (id != kWarrior) {
        // Level steps: 999 gets neither pair, 1000 gets EP5 and EP6, and from 10000 on EP7 and EP8
        // multiply on top.
        const double t5 = lv >= 1000 ? I(E::EP5) : 1, t6 = lv >= 1000 ? I(E::EP6) : 1;
        const double t7 = lv >= 10000 ? I(E::EP7) : 1, t8 = lv >= 10000 ? I(E::EP8) : 1;
        hp = bHp * I(E::EP1) * GetSkillValue(E::ES202) * GetSkill2HeroValue(id, E::ES101) *
             GetGoldenIngotValue(E::EP26) * t5 * D(2010006) * t7 * GetFetterValue(E::IN101) *
             GetKillMonsterValueHP(E::EP38) * GetRubyValue(E::EP43) * GetNewMapValueHP(E::EP45) *
             I(E::EP48) * I(E::EP49);
        // EV17 joins the base before the factors: base 100, EV17 of 20 and a total factor of 1.5
        // give 180.
        atk = (bAtk + I(E::EV17)) * I(E::EP2) * GetSkillValue(E::ES201) * GetSkill2HeroValue(id, E::ES102) *
              GetGoldenIngotValue(E::EP25) * t6 * D(2010006) * t8 * I(E::EP35) *
              GetKillMonsterValueAtk(E::EP36) * GetFetterValue(E::IN102) * GetNewMapValueAtk(E::EP39) *
              GetRubyValue(E::EP42) * I(E::EP46) * I(E::EP47);
        as = bAs / I(E::EP3) / GetSkillValue(E::ES204) / GetSkill2HeroValue(id, E::ES104) / D(2020001) /
             D(2010005);
    } else {
        hp = bHp * I(E::EP1) * GetSkillValue(E::ES202) * GetSkill2HeroValue(id, E::ES101) *
             GetGoldenIngotValue(E::EP26) * D(2010006) * GetFetterValue(E::IN101) *
             GetKillMonsterValueHP(E::EP38) * GetRubyValue(E::EP43) * GetNewMapValueHP(E::EP45) *
             I(E::EP48) * I(E::EP49);
        // The soldiers' share is added after the warrior's factors, which don't raise it: 500 of
        // his own plus 0.2 of a sum of 1000 is 700. His next-level value uses the same current
        // sum.
        atk = (bAtk + I(E::EV17)) * D(2010006) * I(E::EP2) * GetGoldenIngotValue(E::EP25) * I(E::EP35) *
                  GetKillMonsterValueAtk(E::EP36) * GetFetterValue(E::IN102) * GetNewMapValueAtk(E::EP39) *
                  GetRubyValue(E::EP42) * I(E::EP46) * I(E::EP47) +
              D(2010007) * GetHeroAtkSum();
        as = bAs / I(E::EP37);
    }
    double ms = bMs * I(E::EP4) * GetSkill2HeroValue(id, E::ES103) * GetSkillValue(E::ES203) * D(2020002) *
                GetFetterValue(E::IN103);
    double price = CalcHeroLeveUpCoin(id, lv);
    target.SetVal(A::HP, hp);
    target.SetVal(A::ATK, atk);
    target.SetVal(A::MSPEED, ms);
    target.SetVal(A::ASPEED, as);
    target.SetVal(A::LEVELUP, price);
}
