#include "AD/RewardAdShowListener.h"

#include "AD/AdSdkManager.h"
#include "Controls/UserControl.h"

void RewardAdShowListener::OnAdClose() {
    // Whatever video is held now goes, also one loaded while this one played.
    if (AdSdkManager* m = m_Manager.get(); m && m->rewardAd) {
        platform::AdSdk::Get().Dispose(m->rewardAd);
        m->rewardAd.reset();
    }
    if (UserControl::Instance) UserControl::Instance->SDKCallbackAD(true);
}

void RewardAdShowListener::OnVideoError() {
    // The held video stays; the next load disposes it.
    if (UserControl::Instance) UserControl::Instance->SDKCallbackAD(false);
}
