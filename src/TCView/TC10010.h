// Training camp 10010.
#pragma once

#include "TCView/TCCamp.h"

// Adds a constructor alone; bonds, open state and unlocking come from TCCamp.
class TC10010 : public TCCamp {
public:
    TC10010(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
