// Rewarded videos: purposes, daily limits and the ad SDK (placeholder until the ads land).
#pragma once

class ADManager {
public:
    void Init();
    // Starts loading a video when none is held.
    void LoadIfNone();
    bool m_Inited = false;
    int m_LoadRequests = 0;
};
