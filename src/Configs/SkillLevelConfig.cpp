#include "Configs/SkillLevelConfig.h"

void SkillLevelConfig::Init() {}
