// One row of the achievements tab, on the row template of its recycling list: the first
// unclaimed achievement of the category at dataIndex, its progress, and the claim buttons.
#pragma once

#include "Datas/CallBacks.h"
#include "Datas/Enums.h"
#include "platform/ui/UiComponent.h"

namespace platform {
class Image;
class Slider;
class Text;
class Transform;
}  // namespace platform

class AchievementItem : public platform::UiComponent {
    VG_COMPONENT(AchievementItem)
public:
    int dataIndex = -1;  // category position shown; -1 = none
    int m_UpdataTimer = 0;
    platform::Handle<platform::GameObject> m_ButtonTr;
    platform::Handle<platform::GameObject> m_ButtonADTr;
    platform::Handle<platform::Text> Name;
    platform::Handle<platform::Text> Desc1;
    platform::Handle<platform::Text> Desc2;
    platform::Handle<platform::Text> BarText;
    platform::Handle<platform::Image> ItemIcon;
    platform::Handle<platform::Slider> Bar;
    // The category a video was asked for: the row may show another one when the video ends.
    UnlockType m_ADCategory = UnlockType::Empty;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DescribeLayout(platform::LayoutSchema& s) const override;

    void onUpdateItem(int index) override;
    void onClick();
    void onClickAD();
    void ADCallBack(CallbackType type, ADType adType);

    // Binds the parts from the layout paths (again is harmless).
    void Bind();
    void updateItem();

    // Whether some unclaimed achievement of the category has its goal met.
    static bool CheckClaim(UnlockType category);
    // Pays the first unclaimed achievement of the category whose goal is met, pairing saved
    // records with table rows by id; advances the tutorial step. False when none is due.
    static bool Claim(UnlockType category, ADType adType);

private:
    bool m_Bound = false;
};
