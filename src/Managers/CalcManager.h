// Bonus getters by effect kind, hero attributes and divine-skill values (placeholder sums).
#pragma once

#include <tsl/ordered_map.h>

#include "Datas/Enums.h"

class Attributes;

class CalcManager {
public:
    void Init();
    // Recomputes what the kind of change touches; counts the calls until the sums land.
    void Calc(CalcType type);
    // The bonus of a kind from the items owned.
    double GetItemValue(EffectType type) const;
    // The hero's attributes at its saved level; nullptr for an id without a record.
    Attributes* GetHeroAttributes(int heroid);
    // What a kind reads when nothing gives it: -1 (S001), 0 (4..7, 61..85) or 1.
    static double EmptyValue(EffectType type);

    tsl::ordered_map<EffectType, double> m_ItemValue;  // sums of the held item levels
    int m_CalcCount = 0;
};
