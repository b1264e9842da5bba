// Built-in table (placeholder until its contents land).
#pragma once

class SkillLevelConfig {
public:
    void Init();
};
