/*
 * Ties a camp to the saved TCID: the camp whose tcid equals it is open, and 0 ends it. CheckBuff
 * depends on IsOpen and draws from the bonds that the constructor put into m_Upgrade.
 */
#include "TCView/TCCamp.h"

#include <vector>

#include "Common/ToolsManager.h"
#include "Controls/UserControl.h"

TCCamp::TCCamp(int ID, int TagetID) : TC(ID, TagetID) {
    for (int id : Info.fetters) m_Upgrade[id] = UpgradeType::Fetter;
}

bool TCCamp::IsOpen() const {
    UserControl* user = UserControl::Instance;
    return user && user->GetSData() && user->GetSData()->TCID == tcid;
}

void TCCamp::Closed() {
    if (UserControl::Instance && UserControl::Instance->GetSData())
        UserControl::Instance->GetSData()->TCID = 0;
}

bool TCCamp::CheckBuff() {
    if (!IsOpen()) return false;
    UserControl* user = UserControl::Instance;
    // A draw of 0.7 goes on, 1.5 ends here: about one trigger in a hundred.
    if (ToolsManager::GetRandom(0.0f, 100.0f) > 1.0f) return false;
    std::vector<int> locked;
    // InfoState::N marks a bond as still locked.
    for (const auto& [id, kind] : m_Upgrade)
        if (user->GetFetterDatasByID(id) == InfoState::N) locked.push_back(id);
    if (locked.empty()) return false;
    int id = locked[ToolsManager::GetRandom(0, static_cast<int>(locked.size()))];
    user->FunctionUnlockedFetter(id);
    user->CalcStartCoroutine(CalcType::SkillUpgrade, 0.1f);
    return true;
}
