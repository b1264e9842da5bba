#include "Configs/TaskConfig.h"

void TaskConfig::Init() {}
