// Ends a shown reward video: a close (watched or skipped) reports success, a video error failure.
#pragma once

#include "platform/engine/Handle.h"
#include "platform/sdk/AdSdk.h"

class AdSdkManager;

class RewardAdShowListener : public platform::AdSdk::ShowListener {
public:
    explicit RewardAdShowListener(platform::Handle<AdSdkManager> manager) : m_Manager(manager) {}
    void OnAdClose() override;
    void OnVideoError() override;

private:
    platform::Handle<AdSdkManager> m_Manager;
};
