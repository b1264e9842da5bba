// Built-in table (placeholder until its contents land).
#pragma once

class TextConfig {
public:
    void Init();
};
