/*
 * Keeps a list of toggles and turns the others off when one comes on, with or without their
 * notifications.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/engine/LayoutSchema.h"

#include <algorithm>

#include "platform/engine/Registry.h"
#include "platform/ui/Toggle.h"

namespace platform {

VG_REGISTER_COMPONENT(ToggleGroup);

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

// Works on a copy because SetIsOn can run listeners that change toggles_. Each toggle is looked up
// in the live list first, so one that has left meanwhile is skipped without being dereferenced.
void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    auto list = toggles_;
    for (Toggle* t : list) {
        if (t == on || std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::OnDestroy() { toggles_.clear(); }

void ToggleGroup::DescribeLayout(LayoutSchema& s) const {
    s.Bool("allowSwitchOff");
}

}  // namespace platform
