// Built-in table (placeholder until its contents land).
#pragma once

class AudioClipConfig {
public:
    void Init();
};
