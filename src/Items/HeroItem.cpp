/*
 * Connects a hero row's handles to the named parts of its layout. Awake goes through Bind, which
 * looks the parts up once and keeps them; DescribeLayout gives the schema the same names with the
 * component expected on each. The two lists have to match, as a name changed in only one would ask
 * for a part the other doesn't know.
 */
#include "Items/HeroItem.h"

#include "platform/engine/LayoutSchema.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(HeroItem);

void HeroItem::Awake() { Bind(); }

void HeroItem::Bind() {
    // A second call returns here, so a bind made before waking isn't repeated by Awake.
    if (m_Bound) return;
    m_Bound = true;
    m_ToggleOn = RefObject("m_ToggleOn");
    m_ToggleOff = RefObject("m_ToggleOff");
    IconName = Ref<platform::Text>("IconName");
    IconIdx = Ref<platform::Text>("IconIdx");
    IconLv = Ref<platform::Text>("IconLv");
    IconImage = Ref<platform::Image>("IconImage");
    IconSex = Ref<platform::Image>("IconSex");
    AttrsHP = Ref<platform::Text>("AttrsHP");
    AttrsATK = Ref<platform::Text>("AttrsATK");
    AttrsMSPEED = Ref<platform::Text>("AttrsMSPEED");
    AttrsHP2 = Ref<platform::Text>("AttrsHP2");
    AttrsATK2 = Ref<platform::Text>("AttrsATK2");
    Bar = Ref<platform::Slider>("Bar");
    ASPEED = Ref<platform::Text>("ASPEED");
    m_Button = Ref<platform::Button>("m_Button");
    m_ButtonText = Ref<platform::Text>("m_ButtonText");
    SkillGrid = RefObject("SkillGrid");
    SkillGridItem = RefObject("SkillGridItem");
}

void HeroItem::DescribeLayout(platform::LayoutSchema& s) const {
    // Bind takes the two toggles as plain objects, but the schema asks for a Button on each.
    s.Ref<platform::Button>("m_ToggleOn").Ref<platform::Button>("m_ToggleOff");
    s.Ref<platform::Text>("IconName").Ref<platform::Text>("IconIdx").Ref<platform::Text>("IconLv");
    s.Ref<platform::Image>("IconImage").Ref<platform::Image>("IconSex");
    s.Ref<platform::Text>("AttrsHP").Ref<platform::Text>("AttrsATK").Ref<platform::Text>("AttrsMSPEED");
    s.Ref<platform::Text>("AttrsHP2").Ref<platform::Text>("AttrsATK2");
    s.Ref<platform::Slider>("Bar").Ref<platform::Text>("ASPEED");
    s.Ref<platform::Button>("m_Button").Ref<platform::Text>("m_ButtonText");
    s.Ref("SkillGrid").Ref("SkillGridItem");
}
