#include "Configs/ItemLevelConfig.h"

void ItemLevelConfig::Init() {}
