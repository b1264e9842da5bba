#include "Configs/BuildingConfig.h"

void BuildingConfig::Init() {}
