#include "Managers/NoviceManager.h"

// The tutorial lands with its own issue; until then steps do not move.
void NoviceManager::SetNovice(TaskType, int, double) {}
void NoviceManager::Check() {}
