#include "TCView/TC.h"

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"

TC::TC(int ID, int tagetID) : tcid(ID), TagetID(tagetID) {
    if (ID > 0 && GameConfig::Instance)
        // An unknown id keeps the empty row rather than leaving the camp without one.
        if (const TCInfo* row = GameConfig::Instance->m_TCConfig.GetTC(ID)) Info = *row;
}

double TC::GetOpenCoin() const {
    return GameConfig::Instance ? GameConfig::Instance->GetRewardGoldenCoin(10) + 1 : 11;
}

bool TC::BuySeason(int tcid, double openCoin) {
    UserControl* user = UserControl::Instance;
    if (!user || !user->GetSData() || !user->ReduceGoldenCoin2(openCoin)) return false;
    user->GetSData()->TCID = tcid;
    return true;
}
