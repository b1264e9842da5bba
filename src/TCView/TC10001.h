// Training camp 10001.
#pragma once

#include "TCView/TCCamp.h"

// TCCamp supplies all the behaviour; EnterLayer rolls this camp on layers ending in 7.
class TC10001 : public TCCamp {
public:
    TC10001(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
