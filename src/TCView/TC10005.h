// Training camp 10005.
#pragma once

#include "TCView/TCCamp.h"

// TCCamp supplies all the behaviour; EnterLayer rolls this camp on layers ending in 6.
class TC10005 : public TCCamp {
public:
    TC10005(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
