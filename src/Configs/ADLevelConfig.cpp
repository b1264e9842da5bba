#include "Configs/ADLevelConfig.h"

void ADLevelConfig::Init() {}
