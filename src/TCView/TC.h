// The base of the ten training camps: the camp's id and table row, its opening price and the
// purchase that opens it. The open camp lives in the save record (TCID), not here.
#pragma once

#include "Configs/TCConfig.h"

class TC {
public:
    int tcid = 0;
    int TagetID = 0;  // always 0; never read
    TCInfo Info;      // the camp's row; an empty row (no bonds) for an id the table lacks
    int UpdataTimer = 0;

    TC(int ID, int tagetID);

    // Ten times the first monster's pay one layer above the deepest, plus one (11 at the start).
    double GetOpenCoin() const;
    // Pays openCoin gold coins and opens camp tcid; false (nothing changed, no message) otherwise.
    bool BuySeason(int tcid, double openCoin);
};
