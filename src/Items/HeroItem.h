// One row of the hero tab: the parts named in its layout, bound from the row's component entry,
// so that a copy binds to its own children.
#pragma once

#include "platform/engine/Component.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform

class HeroItem : public platform::Component {
    VG_COMPONENT(HeroItem)
public:
    platform::Handle<platform::GameObject> m_ToggleOn;
    platform::Handle<platform::GameObject> m_ToggleOff;
    platform::Handle<platform::Text> IconName;
    platform::Handle<platform::Text> IconIdx;
    platform::Handle<platform::Text> IconLv;
    platform::Handle<platform::Image> IconImage;
    platform::Handle<platform::Image> IconSex;
    platform::Handle<platform::Text> AttrsHP;
    platform::Handle<platform::Text> AttrsATK;
    platform::Handle<platform::Text> AttrsMSPEED;
    platform::Handle<platform::Text> AttrsHP2;
    platform::Handle<platform::Text> AttrsATK2;
    platform::Handle<platform::Slider> Bar;
    platform::Handle<platform::Text> ASPEED;
    platform::Handle<platform::Button> m_Button;
    platform::Handle<platform::Text> m_ButtonText;
    platform::Handle<platform::GameObject> SkillGrid;
    platform::Handle<platform::GameObject> SkillGridItem;

    void Awake() override;
    void DescribeLayout(platform::LayoutSchema& s) const override;
    // Binds the parts from the layout paths; rows are copied while hidden, so the panel binds
    // them itself (again is harmless).
    void Bind();

private:
    bool m_Bound = false;
};
