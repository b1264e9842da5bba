// Built-in table (placeholder until its contents land).
#pragma once

class TCConfig {
public:
    void Init();
};
