// Built-in table (placeholder until its contents land).
#pragma once

class HeroLevelConfig {
public:
    void Init();
};
