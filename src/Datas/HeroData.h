// Saved state of one hero: level, auto-summon timer and switch, skill levels.
#pragma once

#include <tsl/ordered_map.h>

class HeroData {
public:
    int l = 0;    // level; 0 = not owned
    float t = 0;  // auto-summon timer in seconds
    int a = 1;    // auto-summon switch, 1 = on
    double n = 0;
    tsl::ordered_map<int, int> s;  // skill id -> level

    int GetSkillLevel(int id) const;              // 0 for a skill not in s
    void SetSkillLevel(int skillid, int level);   // adds levels to a skill in s, up to its max
    void SetLv(int id, int lv);                   // adds levels, up to the hero's max level

    template <class V>
    static void JsonMembers(V& v) {
        v("l", &HeroData::l);
        v("t", &HeroData::t);
        v("a", &HeroData::a);
        v("n", &HeroData::n);
        v("s", &HeroData::s);
    }
    bool operator==(const HeroData&) const = default;
};
