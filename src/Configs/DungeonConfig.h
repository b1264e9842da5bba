// The tower's layers and their monster rows (placeholder until its contents land).
#pragma once

#include <vector>

class DungeonInfo {
public:
    int id = 0;
    int idx = 0;
    int layerNum = 0;
    double hp = 0;
    double atk = 0;
    double coin = 0;
};

class DungeonConfig {
public:
    void Init();
    // The rows of a layer, strongest first; nullptr for a layer not in the table.
    const std::vector<::DungeonInfo>* DungeonInfo(int layerNum) const;
};
