// Built-in table (placeholder until its contents land).
#pragma once

class ADLevelConfig {
public:
    void Init();
};
