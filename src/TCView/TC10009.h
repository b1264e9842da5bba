// Training camp 10009.
#pragma once

#include "TCView/TCCamp.h"

// Gives the camp its own type, which the window's Model() casts to.
class TC10009 : public TCCamp {
public:
    TC10009(int ID, int TagetID) : TCCamp(ID, TagetID) {}
};
