// The building level table: for every building one row per level, 0 to its maximum, with the
// level's value and its gold-coin price. Read-only after Init.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

class BuildingLevelInfo {
public:
    double val = 0;   // the building's value at this level
    double coin = 0;  // gold coins to reach this level from the one below
};

class BuildingLevelConfig {
public:
    tsl::ordered_map<int, tsl::ordered_map<int, BuildingLevelInfo>> m_BuildingLevel;

    // Adds the 787 rows (BuildingLevelConfigData.cpp).
    void Init();
    // Parses both numbers as doubles; a second row for the same id and level is ignored.
    void InitBuildingLevel(int id, int level, const std::string& val, const std::string& coin);

    // Number of level rows minus 1; 0 for an id without rows.
    int GetMaxLevel(int id) const;
    // The row of level, the level-0 row when level has none; nullptr for an id without rows.
    const BuildingLevelInfo* GetBuildingLevel(int id, int level) const;
};
