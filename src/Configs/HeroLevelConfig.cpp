#include "Configs/HeroLevelConfig.h"

void HeroLevelConfig::Init() {}
