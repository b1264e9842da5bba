// The attribute set of one hero level or one computed hero.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Datas/Enums.h"

class Attributes {
public:
    Attributes();

    double GetVal(AttributeType type) const;
    void SetVal(AttributeType type, double val);
    bool ContainsKey(AttributeType type) const;
    void Clear();
    std::string MyToString() const;

private:
    // Insertion-ordered; a handful of entries, so a flat list beats a hash map (thousands of
    // level rows hold one each).
    std::vector<std::pair<AttributeType, double>> attrs;
    const double* Find(AttributeType type) const;
};
