// The attribute set of one hero level or one computed hero.
#pragma once

#include <string>
#include <tsl/ordered_map.h>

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
    tsl::ordered_map<AttributeType, double> attrs;
};
