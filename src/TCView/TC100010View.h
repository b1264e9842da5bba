// The window of camp 10010 (it sits on the pop-up object "TC10010View").
#pragma once

#include "TCView/TC10010.h"
#include "TCView/TCWindow.h"

class TC100010View : public TCWindow {
    VG_COMPONENT(TC100010View)
public:
    TC100010View() : TCWindow(10010, TextType::BText168, TextType::BText169, TextType::BText170) {}
    // The camp of this window; nullptr without a camp manager.
    TC10010* Model() const { return static_cast<TC10010*>(Camp()); }
};
