// Training camp 10008.
#pragma once

#include "TCView/TCCamp.h"

// TCCamp supplies all the behaviour; EnterLayer rolls this camp on layers ending in 8.
class TC10008 : public TCCamp {
public:
    TC10008(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
