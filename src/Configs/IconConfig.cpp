#include "Configs/IconConfig.h"

void IconConfig::Init() {}
