// The window of camp 10007.
#pragma once

#include "TCView/TC10007.h"
#include "TCView/TCWindow.h"

class TC10007View : public TCWindow {
    VG_COMPONENT(TC10007View)
public:
    TC10007View() : TCWindow(10007, TextType::BText159, TextType::BText160, TextType::BText161) {}
    // The camp of this window; nullptr without a camp manager.
    TC10007* Model() const { return static_cast<TC10007*>(Camp()); }
};
