// Base of the horizontal and vertical layout groups: the children in one line along an axis,
// spacing apart, each placed across the axis by the alignment (or stretched when controlled).
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class LinearLayoutGroup : public LayoutGroup {
public:
    void Arrange(const Rect& r) override;
    Vector2 PreferredSize() const override;
    void ReadLayout(const nlohmann::json& p) override { ReadGroup(p); }
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override {
        nlohmann::json j = nlohmann::json::object();
        WriteGroup(j);
        return j;
    }

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;  // false: left to right; true: top to bottom
};

}  // namespace platform
