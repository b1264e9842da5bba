// Toggles that exclude each other: turning one on turns the others off. Without allowSwitchOff
// the one that is on cannot be turned off by a click.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
    VG_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // Turns every other toggle of the group off (with their notifications when sendCallback).
    void NotifyToggleOn(Toggle* on, bool sendCallback = true);
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void OnDestroy() override;
    void DescribeLayout(LayoutSchema& s) const override;
    void ReadLayout(const nlohmann::json& p) override {
        allowSwitchOff = p.value("allowSwitchOff", allowSwitchOff);
    }
    nlohmann::json WriteLayout() const override { return {{"allowSwitchOff", allowSwitchOff}}; }

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace platform
