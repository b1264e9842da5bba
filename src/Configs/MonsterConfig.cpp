#include "Configs/MonsterConfig.h"

void MonsterConfig::Init() {}
