// Built-in table (placeholder until its contents land).
#pragma once

class SkillConfig {
public:
    void Init();
};
