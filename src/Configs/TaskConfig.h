// Built-in table (placeholder until its contents land).
#pragma once

class TaskConfig {
public:
    void Init();
};
