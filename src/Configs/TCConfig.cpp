#include "Configs/TCConfig.h"

void TCConfig::Init() {}
