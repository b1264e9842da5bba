// Row builder and lookups of the tower table.
#include "Configs/DungeonConfig.h"

#include "Common/ToolsManager.h"

void DungeonConfig::InitDungeonLevel(int layerNum, int id, const std::string& hp,
                                     const std::string& atk, const std::string& coin) {
    auto& rows = m_DungeonInfo[layerNum];
    ::DungeonInfo row;
    row.id = id;
    // Read before the push, so the position follows call order: in layer 5, 3010029 gets 0 and
    // 3010028 gets 1. The strongest row must therefore be added first.
    row.idx = static_cast<int>(rows.size());
    row.layerNum = layerNum;
    row.hp = ToolsManager::ParseDouble(hp);
    row.atk = ToolsManager::ParseDouble(atk);
    row.coin = ToolsManager::ParseDouble(coin);
    rows.push_back(row);
}

const std::vector<::DungeonInfo>* DungeonConfig::DungeonInfo(int layerNum) const {
    auto it = m_DungeonInfo.find(layerNum);
    return it == m_DungeonInfo.end() ? nullptr : &it->second;
}

const ::DungeonInfo* DungeonConfig::DungeonInfo(int layerNum, int idx) const {
    const auto* rows = DungeonInfo(layerNum);
    if (!rows || idx < 0 || idx >= static_cast<int>(rows->size())) return nullptr;
    // The pointer refers into the layer's vector, so it must not be kept across a later
    // InitDungeonLevel for that layer, which may move the rows.
    return &(*rows)[idx];
}
