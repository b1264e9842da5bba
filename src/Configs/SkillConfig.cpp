#include "Configs/SkillConfig.h"

void SkillConfig::Init() {}
