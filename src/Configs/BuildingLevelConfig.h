// Built-in table (placeholder until its contents land).
#pragma once

class BuildingLevelConfig {
public:
    void Init();
};
