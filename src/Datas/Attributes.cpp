#include "Datas/Attributes.h"

#include <cmath>

#include "Common/ToolsManager.h"

Attributes::Attributes() {
    for (AttributeType t : {AttributeType::HP, AttributeType::ATK, AttributeType::MSPEED,
                            AttributeType::ASPEED, AttributeType::LEVELUP})
        attrs[t] = 0.0;
}

double Attributes::GetVal(AttributeType type) const {
    auto it = attrs.find(type);
    if (it == attrs.end()) return 0.0;
    double v = it->second;
    switch (type) {
        case AttributeType::HP:
        case AttributeType::ATK:
        case AttributeType::LEVELUP:
            return std::floor(v);
        default:
            // Two decimals, ties to even, on the double product; huge values pass unchanged.
            if (std::fabs(v) >= 1e16) return v;
            return std::nearbyint(v * 100.0) / 100.0;
    }
}

void Attributes::SetVal(AttributeType type, double val) { attrs[type] = val; }
bool Attributes::ContainsKey(AttributeType type) const { return attrs.count(type) != 0; }
void Attributes::Clear() { attrs.clear(); }

std::string Attributes::MyToString() const {
    std::string s;
    for (const auto& [k, v] : attrs) s += "[" + ToString(k) + "," + ToolsManager::DoubleToString(v) + "]";
    return s;
}
