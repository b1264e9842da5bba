// An on/off control. onValueChanged reports every change; in a group, the toggle turned on
// reports after the others have reported turning off. Its graphic (a check mark) is drawn only
// while it is on.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable {
    VG_COMPONENT(Toggle)
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    std::string DebugState() const override {
        return Selectable::DebugState() + (isOn_ ? " isOn=true" : " isOn=false");
    }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

private:
    void Set(bool on, bool sendCallback);
    void ShowGraphic();
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace platform
