#include "Managers/CalcManager.h"

double CalcManager::EmptyValue(EffectType type) {
    int v = static_cast<int>(type);
    if (type == EffectType::S001) return -1;
    if ((v >= 4 && v <= 7) || (v >= 61 && v <= 85)) return 0;
    return 1;
}

void CalcManager::Init() {}
void CalcManager::Calc(CalcType) { ++m_CalcCount; }
double CalcManager::GetItemValue(EffectType type) const { return EmptyValue(type); }
