// The window of camp 10006.
#pragma once

#include "TCView/TC10006.h"
#include "TCView/TCWindow.h"

class TC10006View : public TCWindow {
    VG_COMPONENT(TC10006View)
public:
    TC10006View() : TCWindow(10006, TextType::BText150, TextType::BText151, TextType::BText152) {}
    // The camp of this window; nullptr without a camp manager.
    TC10006* Model() const { return static_cast<TC10006*>(Camp()); }
};
