// The tutorial: fourteen steps advanced by the game's actions, shown one at a time on the top
// bar's banner, whose button claims the shown step's reward.
#pragma once

#include "Datas/Enums.h"

class TaskData;

class NoviceManager {
public:
    // Advances a step by amount (S8 and S12 take the deepest layer instead) when it is not
    // claimed, its target matches and it is not complete yet; then the banner is checked.
    void SetNovice(TaskType step, int target, double amount);
    // Shows the banner of the first unclaimed step, or hides it when every step is claimed.
    void Check();
    void ShowStep(TaskType step, const TaskData& data);
    // The banner's button: claims the step's reward once its goal is reached.
    void OnButton(TaskType step);
};
