#include "Configs/HeroConfig.h"

void HeroConfig::Init() {}
