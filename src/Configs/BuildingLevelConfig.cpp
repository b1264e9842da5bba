// Lookups and the row builder of the building level table; the rows are made in
// BuildingLevelConfigData.cpp.
#include "Configs/BuildingLevelConfig.h"

#include "Common/ToolsManager.h"

void BuildingLevelConfig::InitBuildingLevel(int id, int level, const std::string& val,
                                            const std::string& coin) {
    auto& levels = m_BuildingLevel[id];
    // The first row for a level wins; a repeat returns before its texts are parsed.
    if (levels.contains(level)) return;
    BuildingLevelInfo info;
    info.val = ToolsManager::ParseDouble(val);
    info.coin = ToolsManager::ParseDouble(coin);
    levels.emplace(level, info);
}

int BuildingLevelConfig::GetMaxLevel(int id) const {
    auto it = m_BuildingLevel.find(id);
    if (it == m_BuildingLevel.end() || it->second.empty()) return 0;
    // This equals the top level only while levels run from 0 without gaps: rows 0 to 23 are 24
    // rows and give 23.
    return static_cast<int>(it->second.size()) - 1;
}

const BuildingLevelInfo* BuildingLevelConfig::GetBuildingLevel(int id, int level) const {
    auto it = m_BuildingLevel.find(id);
    if (it == m_BuildingLevel.end()) return nullptr;
    auto row = it->second.find(level);
    // A level past the maximum lands here too: 2010008 at level 46 gets its level 0 row, value 10
    // and price 1500, so callers need GetMaxLevel to notice the end.
    if (row == it->second.end()) row = it->second.find(0);
    return row == it->second.end() ? nullptr : &row->second;
}
