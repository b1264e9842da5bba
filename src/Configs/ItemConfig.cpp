#include "Configs/ItemConfig.h"

void ItemConfig::Init() {}
