// The window of camp 10002.
#pragma once

#include "TCView/TC10002.h"
#include "TCView/TCWindow.h"

class TC10002View : public TCWindow {
    VG_COMPONENT(TC10002View)
public:
    TC10002View() : TCWindow(10002, TextType::BText138, TextType::BText139, TextType::BText140) {}
    // The camp of this window; nullptr without a camp manager.
    TC10002* Model() const { return static_cast<TC10002*>(Camp()); }
};
