// Built-in table (placeholder until its contents land).
#pragma once

class BuildingConfig {
public:
    void Init();
};
