/*
 * Keeps attribute values in a small list that is searched linearly. SetVal stores the raw number
 * and GetVal rounds on reading, so no precision is lost in storage.
 */
#include "Datas/Attributes.h"

#include <cmath>

#include "Common/ToolsManager.h"

Attributes::Attributes() {
    // The five usual attributes exist from the start with 0, so ContainsKey is true for them
    // before any SetVal, until Clear empties the list.
    attrs.reserve(5);
    for (AttributeType t : {AttributeType::HP, AttributeType::ATK, AttributeType::MSPEED,
                            AttributeType::ASPEED, AttributeType::LEVELUP})
        attrs.emplace_back(t, 0.0);
}

const double* Attributes::Find(AttributeType type) const {
    for (const auto& [k, v] : attrs)
        if (k == type) return &v;
    return nullptr;
}

double Attributes::GetVal(AttributeType type) const {
    const double* found = Find(type);
    if (!found) return 0.0;
    double v = *found;
    switch (type) {
        case AttributeType::HP:
        case AttributeType::ATK:
        case AttributeType::LEVELUP:
            // 99.9 reads as 99, and -0.5 as -1.
            return std::floor(v);
        default:
            // Two decimals, ties to even, on the double product; huge values pass unchanged.
            if (std::fabs(v) >= 1e16) return v;
            return std::nearbyint(v * 100.0) / 100.0;
    }
}

void Attributes::SetVal(AttributeType type, double val) {
    // The const_cast is legal because SetVal itself runs on a non-const object.
    if (double* v = const_cast<double*>(Find(type)))
        *v = val;
    else
        attrs.emplace_back(type, val);
}

bool Attributes::ContainsKey(AttributeType type) const { return Find(type) != nullptr; }
void Attributes::Clear() { attrs.clear(); }

std::string Attributes::MyToString() const {
    std::string s;
    for (const auto& [k, v] : attrs) s += "[" + ToString(k) + "," + ToolsManager::DoubleToString(v) + "]";
    return s;
}
