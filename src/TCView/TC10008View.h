// The window of camp 10008.
#pragma once

#include "TCView/TC10008.h"
#include "TCView/TCWindow.h"

class TC10008View : public TCWindow {
    VG_COMPONENT(TC10008View)
public:
    TC10008View() : TCWindow(10008, TextType::BText162, TextType::BText163, TextType::BText164) {}
    // The camp of this window; nullptr without a camp manager.
    TC10008* Model() const { return static_cast<TC10008*>(Camp()); }
};
