// Training camp 10003.
#pragma once

#include "TCView/TCCamp.h"

// TCCamp supplies all the behaviour; EnterLayer rolls this camp on layers ending in 9.
class TC10003 : public TCCamp {
public:
    TC10003(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
