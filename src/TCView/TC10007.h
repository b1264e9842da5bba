// Training camp 10007.
#pragma once

#include "TCView/TCCamp.h"

// TCCamp supplies all the behaviour; EnterLayer rolls this camp on layers ending in 1.
class TC10007 : public TCCamp {
public:
    TC10007(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
