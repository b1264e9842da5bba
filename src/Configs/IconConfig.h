// Built-in table (placeholder until its contents land).
#pragma once

class IconConfig {
public:
    void Init();
};
