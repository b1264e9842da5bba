/*
 * Plays one rewarded video per request. ShowAD stores the callback, purpose and requester, then
 * marks the video as playing; CallbackAD takes that request out, does the counting and answers the
 * callback. Events are logged with 0 when a video is shown, -1 when it succeeded and -2 when it
 * did not.
 */
#include "AD/ADManager.h"

#include "Configs/TextConfig.h"
#include "Controls/LoginControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"

ADManager::ADManager() : m_AdSdkManager(std::make_unique<AdSdkManager>()) {}
ADManager::~ADManager() = default;

void ADManager::Init() { m_AdSdkManager->Init(); }

void ADManager::ShowAD(ADType type, _ADCallback callback, platform::Component* requester) {
    if (m_Playing) {
        // A report goes to the request its video was shown for.
        if (TipsControl::Instance)
            TipsControl::Instance->ShowAlart(Def::lc->GetText(TextType::BText40), 1.5f);
        return;
    }
    m_Call = std::move(callback);
    m_Type = type;
    m_Requester.Reset(requester);
    // The handle is empty both when no requester was given and when one has gone, so this flag
    // keeps the two apart.
    m_HasRequester = requester != nullptr;
    if (!m_AdSdkManager->CheckRewardAd()) {
        if (TipsControl::Instance)
            TipsControl::Instance->ShowAlart(Def::lc->GetText(TextType::BText40), 1.5f);
        return;
    }
    if (LoginControl::Instance) LoginControl::Instance->AddADEvent(static_cast<int>(type), 0);
    // Set before the call: if the report came from inside it, setting the flag afterwards would
    // leave it on and block later requests.
    m_Playing = true;
    m_AdSdkManager->ShowRewardAd();
}

void ADManager::CallbackAD(bool success) {
    m_Playing = false;
    if (!m_Call || m_Type == ADType::Empty) return;
    // Cleared before the answer, so a callback may ask for the next video.
    _ADCallback call = std::move(m_Call);
    ADType type = m_Type;
    // Worked out before the reset below, which empties the handle.
    bool requesterGone = m_HasRequester && !m_Requester;
    m_Call = nullptr;
    m_Type = ADType::Empty;
    m_Requester.Reset();
    m_HasRequester = false;

    UserControl* user = UserControl::Instance;
    LoginControl* login = LoginControl::Instance;
    CallbackType result = CallbackType::Cancel;
    if (success) {
        if (user) user->CalcStartCoroutine(CalcType::DivineSkill, 0.1f);
        if (login) login->AddADEvent(static_cast<int>(type), -1);
        if (user) {
            user->SetADTypeDic(type);
            user->SetADCount();
        }
        result = CallbackType::Confirm;
    } else {
        if (login) login->AddADEvent(static_cast<int>(type), -2);
    }
    // The watched video counts even when the panel that asked is gone.
    if (!requesterGone) call(result, type);
}
