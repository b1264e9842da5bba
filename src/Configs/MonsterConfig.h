// The 41 monster looks: template, standing height in the layer slot and scale, by monster id.
#pragma once

#include <string>
#include <tsl/ordered_map.h>

#include "platform/engine/Layouts.h"
#include "platform/engine/Transform.h"

class MonsterInfo {
public:
    platform::Template go;  // "Monsters/<template>"; empty when missing
    float y = 0;
    platform::Vector3 scale{1, 1, 1};
};

class MonsterConfig {
public:
    tsl::ordered_map<int, MonsterInfo> m_Monsters;

    // Adds the 41 looks in id order.
    void Init();
    // Adds one look; an id already present keeps its first look.
    void InitMonster(int id, float y, const std::string& templateName, float scale);
    const MonsterInfo* GetMonster(int id) const;  // nullptr for an id without a look
};
