// The game's adapter over the ad SDK: initialises and starts it, loads and shows the rewarded
// video and holds the loaded one until it is shown or dropped.
#pragma once

#include <string>

#include "platform/engine/Handle.h"
#include "platform/sdk/AdSdk.h"

class AdSdkManager : public platform::Trackable {
public:
    AdSdkManager();

    platform::AdSdk::VideoPtr rewardAd;  // the loaded video held for showing

    static inline std::string MainThreadId;  // thread of construction, for log lines only
    static inline int MNowPlayAgainCount = 0;
    static inline int MNextPlayAgainCount = 0;  // the replay count last offered
    static inline bool useMediation = true;

    // Configures and starts the SDK; its start completion loads the first video.
    void Init();
    void LoadRewardAd();
    void ShowRewardAd();
    bool CheckRewardAd() const { return rewardAd != nullptr; }
    // Drops the held video (the reference only: the SDK keeps it).
    void DisposeAds() { rewardAd.reset(); }
};
