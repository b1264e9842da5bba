/*
 * Works out a column count, then measures or places equal cells with it. PreferredSize and Arrange
 * use the same row and block formulas and must change together, or a ContentSizeFitter would size
 * the object for a different grid.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/LayoutSchema.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(GridLayoutGroup);

int GridLayoutGroup::Columns(float width) const {
    if (constraintCount > 0) return constraintCount;
    float inner = width - padding.left - padding.right;
    // n cells take n * cell + (n - 1) * spacing, so one spacing is added to the inner width before
    // dividing. With an inner width of 320, cells of 100 and spacing 10, 330 / 110 gives 3.
    int n = static_cast<int>(std::floor((inner + cellSpacing.x) / (cellSize.x + cellSpacing.x)));
    // A rect narrower than one cell still gets a column; the row counts divide by this result.
    return std::max(1, n);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(Children().size());
    int cols = Columns(RectTransform::LocalRectOf(owner_).width);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    int usedCols = std::min(cols, n);
    float w = usedCols * cellSize.x + std::max(0, usedCols - 1) * cellSpacing.x;
    float h = rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange(const Rect& r) {
    auto kids = Children();
    int cols = Columns(r.width);
    int usedCols = std::min(cols, static_cast<int>(kids.size()));
    int rows = kids.empty() ? 0 : (static_cast<int>(kids.size()) + cols - 1) / cols;
    float blockW = usedCols * cellSize.x + std::max(0, usedCols - 1) * cellSpacing.x;
    float blockH = rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y;
    // Alignment shares out only spare room; a block larger than the rect starts at the padding
    // instead of shifting out past it.
    float x0 = padding.left + std::max(0.0f, r.width - padding.left - padding.right - blockW) * AlignX();
    float y0 = padding.top + std::max(0.0f, r.height - padding.top - padding.bottom - blockH) * AlignY();
    for (size_t i = 0; i < kids.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        Place(kids[i], r, x0 + col * (cellSize.x + cellSpacing.x), y0 + row * (cellSize.y + cellSpacing.y),
              cellSize.x, cellSize.y);
    }
}

void GridLayoutGroup::ReadLayout(const nlohmann::json& p) {
    ReadGroup(p);
    cellSize = ReadVector2(p, "cellSize", cellSize);
    cellSpacing = ReadVector2(p, "cellSpacing", cellSpacing);
    constraintCount = p.value("constraintCount", constraintCount);
}

nlohmann::json GridLayoutGroup::WriteLayout() const {
    nlohmann::json j = nlohmann::json::object();
    WriteGroup(j);
    j["cellSize"] = {cellSize.x, cellSize.y};
    j["cellSpacing"] = {cellSpacing.x, cellSpacing.y};
    j["constraintCount"] = constraintCount;
    return j;
}

void GridLayoutGroup::DescribeLayout(LayoutSchema& s) const {
    DescribeGroup(s);
    s.Vec2("cellSize").Vec2("cellSpacing").Int("constraintCount");
}

}  // namespace platform
