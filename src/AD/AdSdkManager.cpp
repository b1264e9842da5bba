/*
 * Passes the app id, user segment and privacy choices to the ad SDK, starts it and lets the start
 * completion ask for the first video. Loading and showing go through RewardAdController, which
 * gets this object by reference and works on its rewardAd.
 */
#include "AD/AdSdkManager.h"

#include <sstream>
#include <thread>

#include "AD/RewardAdController.h"
#include "Datas/AppInfo.h"
#include "platform/services/Settings.h"

AdSdkManager::AdSdkManager() {
    std::ostringstream id;
    // A thread id offers no number to read, but it can be streamed, which gives its text.
    id << std::this_thread::get_id();
    MainThreadId = id.str();
}

void AdSdkManager::Init() {
    platform::AdSdk::Config c;
    c.appId = platform::Settings::Get().adAppId;
    c.appName = AppInfo::APP_NAME;
    c.useMediation = useMediation;
    c.debug = false;
    // The stand-in needs no local mediation configuration; the user segment is placeholders.
    c.userSegment = {{"age", "18"},
                     {"gender", "male"},
                     {"channel", "channel"},
                     {"subChannel", "sub-channel"},
                     {"userId", "user-id"},
                     {"userValueGroup", "user-value-group"},
                     {"customKey", "customValue"}};
    c.privacy.canUseWifiState = true;
    c.privacy.canReadAppList = true;
    c.privacy.canUseWriteExternal = true;
    c.privacy.canUseAndroidId = true;
    c.privacy.canUseLocation = false;
    c.privacy.canUsePhoneState = false;
    c.privacy.latitude = 39.4;
    c.privacy.longitude = 115.7;
    c.privacy.mediationCanUseOaid = false;
    c.privacy.mediationLimitPersonalAds = false;
    c.privacy.mediationProgrammaticRecommend = false;
    platform::AdSdk& sdk = platform::AdSdk::Get();
    sdk.Init(c);
    // The completion may run after this object has gone; the handle then gives null and nothing is
    // loaded, where a captured this would dangle.
    platform::Handle<AdSdkManager> self(this);
    // Whatever the start-up's result, the first video starts loading.
    sdk.Start([self](bool, const std::string&) {
        if (AdSdkManager* m = self.get()) m->LoadRewardAd();
    });
}

void AdSdkManager::LoadRewardAd() { RewardAdController::LoadReward(*this); }
void AdSdkManager::ShowRewardAd() { RewardAdController::ShowReward(*this); }
