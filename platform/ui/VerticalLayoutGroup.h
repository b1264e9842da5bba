// Places the children one under the other, from the top, spacing apart.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public LayoutGroup {
    VG_COMPONENT(VerticalLayoutGroup)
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
