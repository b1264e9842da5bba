#include "AD/RewardAdLoadListener.h"

#include <string>

#include "AD/AdSdkManager.h"
#include "Common/OutLog.h"

void RewardAdLoadListener::OnError(int code, const std::string& message) {
    // The adapter stays without a video until the next load.
    OutLog::LogWarning("reward video load failed: " + std::to_string(code) + " " + message);
}

void RewardAdLoadListener::OnRewardVideoAdLoad(platform::AdSdk::VideoPtr video) {
    if (AdSdkManager* m = m_Manager.get()) m->rewardAd = std::move(video);
}
