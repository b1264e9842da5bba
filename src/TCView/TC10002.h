// Training camp 10002.
#pragma once

#include "TCView/TCCamp.h"

// TCCamp supplies all the behaviour; EnterLayer rolls this camp on layers ending in 2.
class TC10002 : public TCCamp {
public:
    TC10002(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
