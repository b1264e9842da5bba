// Built-in table (placeholder until its contents land).
#pragma once

class NumberSystemConfig {
public:
    void Init();
};
