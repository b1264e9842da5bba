// The bond tree: every bond a node in its layout slot, joined to its prerequisites by lines; the
// selected bond's details and the button that buys it for good with rubies.
#pragma once

#include <tsl/ordered_map.h>

#include "platform/engine/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class InheritsView : public platform::Component {
    VG_COMPONENT(InheritsView)
public:
    static constexpr int kRoot = 9010000;

    platform::Handle<platform::GameObject> m_View;  // null until the first build
    platform::Handle<platform::GameObject> m_Item;  // node template
    platform::Handle<platform::GameObject> m_Line;  // line template
    platform::Handle<platform::GameObject> m_Obj;   // one slot per bond, named by its id
    platform::Handle<platform::Image> m_InfomationNameImage;
    platform::Handle<platform::Text> m_InfomationNameText;
    platform::Handle<platform::Text> m_InfomationDesc;
    platform::Handle<platform::Text> m_InfomationNum;
    int m_CurrentID = 0;
    tsl::ordered_map<int, platform::Handle<platform::GameObject>> m_Dics;  // bond id -> node

    // Builds on first use, then selects the root with every node refreshed.
    void OnEnable() override;
    // Selects a bond; nothing for an unknown bond or one without a slot.
    void ButtonItem(int id);
    // Buys the bond for good when its prerequisites are bought; one alert for a refusal.
    void ButtonBuy(int id);
    // The background of every node by its bond's state.
    void UpdateInherits();
    void Close();
    // The background icon of a bond's node; the "_b" variant when selected.
    static std::string NodeIcon(int id, bool selected);

private:
    void Build();
    // All prerequisites (0 stands for none) bought for good.
    static bool NeedsBought(int id);
};
