// Built-in table (placeholder until its contents land).
#pragma once

class MonsterConfig {
public:
    void Init();
};
