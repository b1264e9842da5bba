// Built-in table (placeholder until its contents land).
#pragma once

class ItemConfig {
public:
    void Init();
};
