/*
 * Holds an on/off state, shows it by enabling a graphic, and keeps it in step with an optional
 * group. The toggle is registered with its group only while enabled, and Awake must find the group
 * before OnEnable registers.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

VG_REGISTER_COMPONENT(Toggle);

void Toggle::Awake() {
    // A group already given through SetGroup wins over the layout's.
    if (!group_ && layoutProps.contains("group")) group_ = Ref<ToggleGroup>("group");
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // A second toggle on in the group: the one enabled last keeps it.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // group_ itself is kept, so OnEnable can register again.
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the only toggle that is on is undone unless the group allows it: isOn_
        // goes false, no other is on, so it returns to true. Listeners are still called, with
        // true.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (!layoutProps.contains("graphic")) return;
    if (Graphic* g = Ref<Graphic>("graphic")) g->SetEnabled(isOn_);
}

void Toggle::ReadLayout(const nlohmann::json& p) {
    ReadSelectable(p);
    // Stored without callback or group notice; Awake and OnEnable follow up.
    isOn_ = p.value("isOn", isOn_);
}

nlohmann::json Toggle::WriteLayout() const {
    nlohmann::json j;
    WriteSelectable(j);
    j["isOn"] = isOn_;
    return j;
}

void Toggle::DescribeLayout(LayoutSchema& s) const {
    DescribeSelectable(s);
    s.Bool("isOn").Ref<ToggleGroup>("group").Ref<Graphic>("graphic");
}

}  // namespace platform
