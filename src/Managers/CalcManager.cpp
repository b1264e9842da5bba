#include "Managers/CalcManager.h"

double CalcManager::EmptyValue(EffectType type) {
    int v = static_cast<int>(type);
    if (type == EffectType::S001) return -1;
    if ((v >= 4 && v <= 7) || (v >= 61 && v <= 85)) return 0;
    return 1;
}

void CalcManager::Init() {}
void CalcManager::Calc(CalcType) { ++m_CalcCount; }
double CalcManager::GetItemValue(EffectType type) const {
    // Placeholder: the kinds read as a raw sum (0..3, 8, 60..87) give their sum; the rest wait.
    const int v = static_cast<int>(type);
    auto it = m_ItemValue.find(type);
    if (it != m_ItemValue.end() && !(v >= 4 && v <= 7) && !(v >= 9 && v <= 59)) return it->second;
    return EmptyValue(type);
}
Attributes* CalcManager::GetHeroAttributes(int) { return nullptr; }
