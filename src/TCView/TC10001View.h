// The window of camp 10001.
#pragma once

#include "TCView/TC10001.h"
#include "TCView/TCWindow.h"

class TC10001View : public TCWindow {
    VG_COMPONENT(TC10001View)
public:
    TC10001View() : TCWindow(10001, TextType::BText134, TextType::BText135, TextType::BText136) {}
    // The camp of this window; nullptr without a camp manager.
    TC10001* Model() const { return static_cast<TC10001*>(Camp()); }
};
