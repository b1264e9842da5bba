// Built-in table (placeholder until its contents land).
#pragma once

class ItemLevelConfig {
public:
    void Init();
};
