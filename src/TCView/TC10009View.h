// The window of camp 10009.
#pragma once

#include "TCView/TC10009.h"
#include "TCView/TCWindow.h"

class TC10009View : public TCWindow {
    VG_COMPONENT(TC10009View)
public:
    TC10009View() : TCWindow(10009, TextType::BText165, TextType::BText166, TextType::BText167) {}
    // The camp of this window; nullptr without a camp manager.
    TC10009* Model() const { return static_cast<TC10009*>(Camp()); }
};
