// Built-in table (placeholder until its contents land).
#pragma once

class AchievementConfig {
public:
    void Init();
};
