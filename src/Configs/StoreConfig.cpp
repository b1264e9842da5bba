#include "Configs/StoreConfig.h"

void StoreConfig::Init() {}
