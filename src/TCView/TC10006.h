// Training camp 10006.
#pragma once

#include "TCView/TCCamp.h"

// TCCamp supplies all the behaviour; EnterLayer rolls this camp on layers ending in 4.
class TC10006 : public TCCamp {
public:
    TC10006(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
