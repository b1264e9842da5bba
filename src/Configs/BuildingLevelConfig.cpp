#include "Configs/BuildingLevelConfig.h"

void BuildingLevelConfig::Init() {}
