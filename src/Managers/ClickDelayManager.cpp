/*
 * A key's presence in m_Dic is itself the block: Check and Add insert it, and Update counts it
 * down and removes it, so 3 ticks end on the third Update.
 */
#include "Managers/ClickDelayManager.h"

#include "Controls/TipsControl.h"

bool ClickDelayManager::Check(const std::string& key, int ticks) {
    if (m_Dic.count(key)) {
        if (TipsControl::Instance) TipsControl::Instance->ShowAlart(TextType::BText102, 1.5f);
        return true;
    }
    m_Dic[key].timer = ticks;
    return false;
}

void ClickDelayManager::Add(const std::string& key, int ticks) {
    if (!m_Dic.count(key)) m_Dic[key].timer = ticks;
}

void ClickDelayManager::Update() {
    m_OtherStus.clear();
    for (auto it = m_Dic.begin(); it != m_Dic.end(); ++it) {
        it.value().timer -= 1;
        if (it->second.timer <= 0) m_OtherStus.push_back(it->first);
    }
    // Erasing inside the loop above would upset its iterator, so expired keys are collected first.
    for (const auto& k : m_OtherStus) m_Dic.erase(k);
}
