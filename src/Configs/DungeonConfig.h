// The tower: layers 1 to 1401, each with one to five monster rows, strongest first.
// Read-only after Init.
#pragma once

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class DungeonInfo {
public:
    int id = 0;        // monster id (key of the monster looks)
    int idx = 0;       // position in the layer's list, 0 = the strongest
    int layerNum = 0;
    double hp = 0;
    double atk = 0;
    double coin = 0;   // gold coins for the kill, before bonuses
};

class DungeonConfig {
public:
    tsl::ordered_map<int, std::vector<::DungeonInfo>> m_DungeonInfo;

    // Adds the 2832 rows, layer by layer (rows made in DungeonConfigData.cpp).
    void Init();
    // Appends one row to its layer; the texts are decimal numbers ("3010", "1.051E+11").
    void InitDungeonLevel(int layerNum, int id, const std::string& hp, const std::string& atk,
                          const std::string& coin);

    // The rows of a layer, strongest first; nullptr for a layer not in the table.
    const std::vector<::DungeonInfo>* DungeonInfo(int layerNum) const;
    // Row idx of a layer; nullptr when the layer or the row is absent.
    const ::DungeonInfo* DungeonInfo(int layerNum, int idx) const;
    // The number of layers.
    int GetDungeonMaxLevel() const { return static_cast<int>(m_DungeonInfo.size()); }
};
