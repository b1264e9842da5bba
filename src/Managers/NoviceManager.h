// The tutorial: fourteen steps advanced by the game's actions (placeholder operations).
#pragma once

#include "Datas/Enums.h"

class NoviceManager {
public:
    void SetNovice(TaskType step, int target, double amount);
    void Check();
};
