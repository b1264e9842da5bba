// Places the children side by side, from the left, spacing apart.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public LayoutGroup {
    VG_COMPONENT(HorizontalLayoutGroup)
public:
    void Arrange(const Rect& r) override;
    Vector2 PreferredSize() const override;
    void ReadLayout(const nlohmann::json& p) override { ReadGroup(p); }
    nlohmann::json WriteLayout() const override {
        nlohmann::json j = nlohmann::json::object();
        WriteGroup(j);
        return j;
    }
};

}  // namespace platform
