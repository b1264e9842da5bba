// UserControl's rewarded-ad operations: the delayed report of a finished video, the daily limit
// and cool-down of each purpose, and the ad experience and counters.
#include <cmath>

#include "AD/ADManager.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Configs/TextConfig.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Rounds to 3 decimals, ties to even, on the value scaled by 1000 (0.0025 gives 0.002).
double Round3(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 1e16) return v;
    return std::nearbyint(v * 1000.0) / 1000.0;
}

constexpr int kADCoolDown = 60;  // seconds between two videos of one purpose

}  // namespace

void UserControl::SDKCallbackAD(bool success) { StartCoroutine(ReportADLater(success)); }

platform::Routine UserControl::ReportADLater(bool success) {
    co_await platform::Wait(1.0f);
    if (!m_ADManager) co_return;
    m_ADManager->m_AdSdkManager->LoadRewardAd();
    m_ADManager->CallbackAD(success);
}

ADInfo* UserControl::GetADTypeDic(ADType type) {
    if (!m_SData) return nullptr;
    auto it = m_SData->ADS.find(type);
    return it == m_SData->ADS.end() ? nullptr : &it.value();
}

void UserControl::SetADTypeDic(ADType type) {
    ADInfo* info = GetADTypeDic(type);
    if (!info) return;
    info->t = GetTime() + kADCoolDown;
    info->c += 1;
    int today = GetDay();
    if (today != info->d) {
        // The first video of a new day starts the day's count afresh.
        *info = ADInfo();
        info->d = today;
    }
}

bool UserControl::CheckADDic(ADType type, platform::Button* button, TextType textType) {
    ADInfo* info = GetADTypeDic(type);
    if (!info) return false;
    if (button) button->interactable = false;
    platform::Text* label = nullptr;
    if (button)
        if (platform::GameObject* o =
                button->gameObject() ? button->gameObject()->Find("Reward/Text") : nullptr)
            label = o->GetComponent<platform::Text>();
    auto countText = [&] {
        return Def::lc->GetText(textType) + std::to_string(info->c) + "/" + std::to_string(info->m);
    };
    if (info->c >= info->m) {
        if (label) label->text = countText();
        return false;
    }
    int64_t now = GetTime();
    if (now >= info->t) {
        if (button) button->interactable = true;
        if (label) label->text = countText();
        return true;
    }
    if (label) label->text = Def::lc->GetText(TextType::MeiMiao, std::to_string(info->t - now));
    return false;
}

void UserControl::SetADCount() {
    if (!m_SData) return;
    m_SData->ADTimer = GetTime();
    m_SData->ADCount += 1;
    SetADExp(1);
}

void UserControl::SetADExp(double amount) {
    // A damaged amount must not spoil the saved experience.
    if (!m_SData || !std::isfinite(amount)) return;
    double exp = m_SData->ADExp + amount;
    if (GameConfig::Instance) {
        double cap = GameConfig::Instance->m_ADLevelConfig.GetMaxLvExp();
        if (exp > cap) exp = cap;
    }
    m_SData->ADExp = Round3(exp);
}
