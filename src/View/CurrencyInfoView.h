// A currency or chest toast: amount, icon and name; counts down from 3 s or goes when tapped.
#pragma once

#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class CurrencyInfoView : public platform::Component {
    VG_COMPONENT(CurrencyInfoView)
public:
    void Show(bool active, RewardType type, double val);
};
