// Bonus getters by effect kind, hero attributes and divine-skill values (placeholder).
#pragma once

#include "Datas/Enums.h"

class CalcManager {
public:
    // The bonus of a kind from the items owned.
    double GetItemValue(EffectType type) const;
    // What a kind reads when nothing gives it: -1 (S001), 0 (4..7, 61..85) or 1.
    static double EmptyValue(EffectType type);
};
