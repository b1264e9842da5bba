// The window of camp 10003.
#pragma once

#include "TCView/TC10003.h"
#include "TCView/TCWindow.h"

class TC10003View : public TCWindow {
    VG_COMPONENT(TC10003View)
public:
    TC10003View() : TCWindow(10003, TextType::BText141, TextType::BText142, TextType::BText143) {}
    // The camp of this window; nullptr without a camp manager.
    TC10003* Model() const { return static_cast<TC10003*>(Camp()); }
};
