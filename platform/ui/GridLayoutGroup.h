// Places the children in cells of one size, row by row from the upper-left corner; the column
// count is fixed by the layout or as many as fit the width.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
    VG_COMPONENT(GridLayoutGroup)
public:
    Vector2 cellSize{100, 100};
    Vector2 cellSpacing;
    int constraintCount = 0;  // fixed column count; 0 = as many as fit

    int Columns(float width) const;
    void Arrange(const Rect& r) override;
    Vector2 PreferredSize() const override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
};

}  // namespace platform
