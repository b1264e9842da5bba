// Turns the player's record into bonuses: running sums of item levels, hero skills and bonds
// bought for good, read by bonus kind, plus every hero's attributes at its level and the next.
// Nothing here is saved; Calc rebuilds what a kind of change touches.
#pragma once

#include <tsl/ordered_map.h>

#include "Datas/Attributes.h"
#include "Datas/Enums.h"

class HeroInfo;

class CalcManager {
public:
    tsl::ordered_map<int, double> m_Skill2HeroValue1;  // per hero: ES101 skills (own hit points)
    tsl::ordered_map<int, double> m_Skill2HeroValue2;  // ES102 (own attack)
    tsl::ordered_map<int, double> m_Skill2HeroValue3;  // ES103 (own walking speed)
    tsl::ordered_map<int, double> m_Skill2HeroValue4;  // ES104 (own summon speed)
    tsl::ordered_map<int, double> m_Skill2ItemValue;   // per item: 1 + enhancement skill / 100
    tsl::ordered_map<EffectType, double> m_SkillValue;  // support skills ES201..ES204
    tsl::ordered_map<EffectType, double> m_ItemValue;   // held item levels
    tsl::ordered_map<EffectType, double> m_FetterValue;  // bonds bought for good
    // One record per hero, made by Init and refilled in place, so a kept pointer stays good.
    tsl::ordered_map<int, Attributes> m_HeroAttributes;
    tsl::ordered_map<int, Attributes> m_HeroNextAttributes;

    // Rebuilds the sums the kind of change touches, then every hero, then the bars.
    void Calc(CalcType type);

    // Sums read by kind: percents become fractions or multipliers by the kind's number.
    double GetItemValue(EffectType type) const;
    double GetSkillValue(EffectType type) const;
    double GetFetterValue(EffectType type) const;
    double GetSkill2HeroValue(int heroid, EffectType type) const;
    double GetSkill2ItemValue(int itemid) const;

    // Item bonuses held under a cap that grows with a player counter.
    double GetGoldenIngotValue(EffectType type) const;
    double GetRubyValue(EffectType type) const;
    double GetNewMapValueAtk(EffectType type) const;
    double GetNewMapValueHP(EffectType type) const;
    double GetKillMonsterValueAtk(EffectType type) const;
    double GetKillMonsterValueHP(EffectType type) const;

    // A building's value at its saved level; 1 without a record or rows, or for a timed
    // divine skill that is not running.
    double GetDivineSkillValue(int id) const;

    // Hero attributes.
    void Init();
    Attributes* GetHeroAttributes(int heroid);      // nullptr for an id without a record
    Attributes* GetHeroNextAttributes(int heroid);  // nullptr for an id without a record
    double CalcHeroLeveUpCoin(int heroid, int lv) const;
    double GetHeroAtkSum();
    void CalcHero();
    void CalcHeroAttr(const HeroInfo& row, int lv, Attributes& target);

    // What a kind reads when nothing gives it: -1 (S001), 0 (4..7, 61..85) or 1.
    static double EmptyValue(EffectType type);
    // The stored sum s of a kind as it reads.
    static double Convert(EffectType type, double s);

    // Each group returns how many records added to it.
    int CalcFetter();
    int CalcSkill();
    int CalcItemEffect();
    void SwitchSkillEffectType(int heroid, int skillid, int level);
    void SwitchEffectType(int itemid, EffectType type, double val);
    void AddSkill2HeroValue(tsl::ordered_map<int, double>& map, int heroid, double val);
    void AddSkill2ItemValue(int itemid, double val);
    void AddSkillValue(EffectType type, double val);
    void AddItemValue(EffectType type, double val);

private:
    static double Read(const tsl::ordered_map<EffectType, double>& map, EffectType type);
    static double Capped(double v, double cap);
};
