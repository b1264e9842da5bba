// The top bar: balances with their bonuses, unit counts, deepest and sealed layers, the timed
// divine-skill lines and the tutorial banner. Every figure changes only through its refresh.
// Each text field is the child named as the field without "m_"; a missing one is left alone.
#pragma once

#include <string>
#include <tsl/ordered_map.h>

#include "Datas/Enums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace platform {
class Text;
}

class TopBarView : public platform::Component {
    VG_COMPONENT(TopBarView)
public:
    platform::Handle<platform::Text> m_GoldenCoinText;
    platform::Handle<platform::Text> m_GoldenIngotText;
    platform::Handle<platform::Text> m_GoldenIngotAttrs;
    platform::Handle<platform::Text> m_RubyText;
    platform::Handle<platform::Text> m_RubyAttrs;
    platform::Handle<platform::Text> m_WarriorText;
    platform::Handle<platform::Text> m_WarriorTextNum;
    platform::Handle<platform::Text> m_SoldierText;
    platform::Handle<platform::Text> m_SoldierTextNum;
    platform::Handle<platform::Text> m_MaxLayerText;
    platform::Handle<platform::Text> m_MaxLayerTextNum;
    platform::Handle<platform::Text> m_SealText;
    platform::Handle<platform::Text> m_SealTextNum;
    platform::Handle<platform::Text> m_CallText;
    platform::Handle<platform::Text> m_CallTextNum;
    // The timed-skill lines "GridText/<id>" of 2020001 to 2020005.
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_GridTextDic;

    void Awake() override;
    void Start() override;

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

    // The shortest plain decimal form of a value to 15 digits: 1.5, 2, 1.36.
    static std::string PlainNumber(double v);
};
