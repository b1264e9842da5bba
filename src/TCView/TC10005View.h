// The window of camp 10005.
#pragma once

#include "TCView/TC10005.h"
#include "TCView/TCWindow.h"

class TC10005View : public TCWindow {
    VG_COMPONENT(TC10005View)
public:
    TC10005View() : TCWindow(10005, TextType::BText147, TextType::BText148, TextType::BText149) {}
    // The camp of this window; nullptr without a camp manager.
    TC10005* Model() const { return static_cast<TC10005*>(Camp()); }
};
