// The two hero level curves (warrior 0..10000, every other hero 0..13000), expanded at build
// time into one attribute entry per level. Read-only after Init.
#pragma once

#include <string>
#include <tsl/ordered_map.h>

#include "Datas/Attributes.h"

class HeroLevelConfig {
public:
    static constexpr int kWarriorId = 1010000;

    tsl::ordered_map<int, Attributes> m_WarriorLevel;
    tsl::ordered_map<int, Attributes> m_SoldierLevel;
    Attributes m_Attributes;  // refilled and returned by every GetBaseLevel

    // Adds the 238 level segments (124 warrior, 114 soldier).
    void Init();
    // idx 1 fills the warrior table, any other value the soldier table. A level already
    // present keeps its first value.
    void InitBaseLevel(int idx, int beginLv, int endLv, const std::string& hp1,
                       const std::string& hp2, const std::string& atk1, const std::string& atk2,
                       const std::string& levelup1, const std::string& levelup2);

    // The hero's last level: 10000 for the warrior, 13000 for every other id; 0 before Init.
    int GetMaxLevel(int heroid) const;
    // The base values of a hero at a level, after the hero's factors, in the shared
    // m_Attributes; nullptr for an unknown hero or level.
    Attributes* GetBaseLevel(int heroid, int level);
};
