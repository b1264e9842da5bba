// Built-in table (placeholder until its contents land).
#pragma once

class HeroConfig {
public:
    void Init();
};
