// Hands a loaded reward video to the adapter; a load error is only logged.
#pragma once

#include "platform/engine/Handle.h"
#include "platform/sdk/AdSdk.h"

class AdSdkManager;

class RewardAdLoadListener : public platform::AdSdk::LoadListener {
public:
    explicit RewardAdLoadListener(platform::Handle<AdSdkManager> manager) : m_Manager(manager) {}
    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(platform::AdSdk::VideoPtr video) override;

private:
    platform::Handle<AdSdkManager> m_Manager;
};
