// Training camp 10004.
#pragma once

#include "TCView/TCCamp.h"

// TCCamp supplies all the behaviour; EnterLayer rolls this camp on layers ending in 3.
class TC10004 : public TCCamp {
public:
    TC10004(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
