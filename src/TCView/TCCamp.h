// What the ten camp classes share: their bonds, whether the camp is open, ending it, and the
// roll that unlocks one of its locked bonds at a trigger.
#pragma once

#include <tsl/ordered_map.h>

#include "Datas/Enums.h"
#include "TCView/TC.h"

class TCCamp : public TC {
public:
    tsl::ordered_map<int, UpgradeType> m_Upgrade;  // the camp's bonds in table order, all Fetter

    TCCamp(int ID, int TagetID);

    bool IsOpen() const;
    // Ends whichever camp is open; nothing is paid back and unlocked bonds stay unlocked.
    void Closed();
    // While the camp is open: one draw in [0, 100]; at 1 or below a random locked bond of the
    // camp unlocks and the skills are summed again 0.1 s later. Whether a bond unlocked.
    bool CheckBuff();
};
