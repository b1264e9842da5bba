// The top bar: balances with their bonuses, unit counts, deepest and sealed layers, the timed
// divine-skill lines and the tutorial banner. Every figure changes only through its refresh.
#pragma once

#include "Datas/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class TopBarView : public platform::Component {
    VG_COMPONENT(TopBarView)
public:
    // Each refresh reads the current value itself (the coin argument is not used).
    void RefreshGoldenCoin(double val = 0);
    void RefreshRuby();
    void RefreshGoldenIngot();
    void RefreshWarrior();
    void RefreshSoldier();
    void RefreshCall();
    void RefreshMaxLayer();
    void RefreshSeal();
    // The timed divine-skill lines; after every recalculation.
    void RefreshGridText();

    // The tutorial banner: the child "NoviceText" with "Name", "Desc", "Icon" and "Button".
    platform::Handle<platform::GameObject> m_NoviceText;
    // Shows the step's banner; its button claims the step and can be pressed only when flag.
    void ShowNoviceText(TaskType taskType, bool flag);
    void CloseNoviceText();
};
