#include "Configs/AchievementConfig.h"

void AchievementConfig::Init() {}
