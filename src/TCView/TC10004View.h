// The window of camp 10004.
#pragma once

#include "TCView/TC10004.h"
#include "TCView/TCWindow.h"

class TC10004View : public TCWindow {
    VG_COMPONENT(TC10004View)
public:
    TC10004View() : TCWindow(10004, TextType::BText144, TextType::BText145, TextType::BText146) {}
    // The camp of this window; nullptr without a camp manager.
    TC10004* Model() const { return static_cast<TC10004*>(Camp()); }
};
