#include "Configs/DungeonConfig.h"

void DungeonConfig::Init() {}
const std::vector<::DungeonInfo>* DungeonConfig::DungeonInfo(int) const { return nullptr; }
