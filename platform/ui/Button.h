// A push button: onClick runs when a press is released over it while it is interactable.
// A layout may also give calls made on every click before the listeners ("onClick": [{"target":
// PATH, "call": "SetActive" | "SetText", "arg": ...}]); RemoveAllListeners leaves them.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Selectable {
    VG_COMPONENT(Button)
public:
    UiEvent<> onClick;

    void OnPointerClick() override;
    void ReadLayout(const nlohmann::json& p) override { ReadSelectable(p); }
    void DescribeLayout(LayoutSchema& s) const override;

private:
    void RunLayoutCalls();
    nlohmann::json WriteLayout() const override;
};

}  // namespace platform
