#include "Configs/NumberSystemConfig.h"

void NumberSystemConfig::Init() {}
