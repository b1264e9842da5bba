/*
 * Loads and shows the single video held in the manager's rewardAd. The listeners get a handle to
 * the manager rather than the reference, since it may be gone when the SDK reports.
 */
#include "AD/RewardAdController.h"

#include <memory>

#include "AD/AdSdkManager.h"
#include "AD/RewardAdLoadListener.h"
#include "AD/RewardAdShowListener.h"
#include "Common/OutLog.h"
#include "Controls/UserControl.h"
#include "platform/sdk/AdSdk.h"
#include "platform/services/Settings.h"

void RewardAdController::LoadReward(AdSdkManager& manager) {
    platform::AdSdk& sdk = platform::AdSdk::Get();
    if (manager.rewardAd) {
        // The old video is released in the SDK as well; resetting the pointer alone would drop
        // only this reference.
        sdk.Dispose(manager.rewardAd);
        manager.rewardAd.reset();
    }
    // Without a user control the id is empty, and the video is still requested.
    std::string openId = UserControl::Instance ? UserControl::Instance->GetOpenID() : "";
    platform::AdSdk::Slot slot;
    slot.code = platform::Settings::Get().adSlotId;
    slot.userId = openId;
    slot.orientation = 0;
    slot.mediaExtra = openId;
    slot.defaultMediationSlot = "default";
    sdk.Load(slot, std::make_shared<RewardAdLoadListener>(platform::Handle<AdSdkManager>(&manager)));
}

void RewardAdController::ShowReward(AdSdkManager& manager) {
    if (!manager.rewardAd) {
        OutLog::LogError("reward video: none loaded to show");
        return;
    }
    platform::AdSdk::Get().Show(
        manager.rewardAd, std::make_shared<RewardAdShowListener>(platform::Handle<AdSdkManager>(&manager)));
}

RewardAdController::PlayAgainAnswer RewardAdController::OnPlayAgain(int nextPlayAgainCount) {
    AdSdkManager::MNextPlayAgainCount = nextPlayAgainCount;
    PlayAgainAnswer a;
    a.allow = true;
    a.rewardName = "金币";
    // A count of 3 gives the amount "3个".
    a.rewardAmount = std::to_string(nextPlayAgainCount) + "个";
    return a;
}
