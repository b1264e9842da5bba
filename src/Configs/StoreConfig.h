// Built-in table (placeholder until its contents land).
#pragma once

class StoreConfig {
public:
    void Init();
};
