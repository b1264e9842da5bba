// Layout groups place list rows; a size fitter grows the list's content with them.
#include "UiFixture.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using LayoutGroupTest = UiFixture;

// Builds small canvases, runs a layout pass and compares the resulting rects with exact numbers.
// The screen is 720 by 1280 with y growing upward, and corner 1 is a rect's upper-left.
// Canvas::ForceUpdateCanvases has to run after children are added or shown and before rects are
// read, since the checks rely on the sizes and places that pass sets.
TEST_F(LayoutGroupTest, VerticalGroupStacksRowsAndTheFitterSizesTheContent) {
    GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "List", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
            "pivot": [0.5, 1], "sizeDelta": [300, 10]},
          {"type": "VerticalLayoutGroup", "padding": [10, 10, 20, 5], "spacing": 8, "childAlignment": "UpperCenter"},
          {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
         "children": [
           {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
           {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
           {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [200, 30]}]}]}]})");
    Canvas::ForceUpdateCanvases();
    auto corners = [&](const char* path) {
        std::array<Vector2, 4> c;
        canvas->Find(path)->GetComponent<RectTransform>()->GetWorldCorners(c.data());
        return c;
    };
    // The list hangs from the top of the screen: height 20 + 50 + 8 + 30 + 5.
    EXPECT_EQ(canvas->Find("List")->GetComponent<RectTransform>()->rect().height, 113);
    // The list spans x 210 to 510, or 220 to 500 inside its padding. A is 100 wide, so it starts
    // at 360 - 50 = 310, and the top padding puts it at 1280 - 20 = 1260.
    EXPECT_EQ(corners("List/A")[1], Vector2(310, 1260));  // upper-left: centred in the 280 inner width
    // B starts at 360 - 100 = 260, and its top is 1260 - 50 - 8 = 1202. The inactive row between
    // them takes neither height nor spacing.
    EXPECT_EQ(corners("List/B")[1], Vector2(260, 1202));  // below A and the spacing
    canvas->Find("List/Hidden")->SetActive(true);
    Canvas::ForceUpdateCanvases();
    // Showing the middle row adds its 50 and one more spacing of 8: 113 + 58 = 171.
    EXPECT_EQ(canvas->Find("List")->GetComponent<RectTransform>()->rect().height, 171);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft) {
    GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Grid", "components": [{"type": "RectTransform", "sizeDelta": [330, 400]},
          {"type": "GridLayoutGroup", "cellSize": [100, 100], "cellSpacing": [10, 10]}]}]})");
    GameObject* grid = canvas->Find("Grid");
    for (int i = 0; i < 5; ++i) {
        GameObject* o = Engine::Get().CreateObject("C" + std::to_string(i), grid);
        o->AddComponent<RectTransform>();
    }
    Canvas::ForceUpdateCanvases();
    // Three cells and two gaps take 320 of the 330; a fourth column would need 430.
    EXPECT_EQ(grid->GetComponent<GridLayoutGroup>()->Columns(330), 3);
    Vector2 c[4];
    // C4 is the fifth child, so it sits one step of 110 right of and below the grid's corner: 195
    // + 110 = 305 and 840 - 110 = 730.
    grid->Find("C4")->GetComponent<RectTransform>()->GetWorldCorners(c);
    // Second row, second column: the grid's upper-left is (195, 840).
    EXPECT_EQ(c[1], Vector2(305, 730));
    EXPECT_EQ(grid->GetComponent<GridLayoutGroup>()->PreferredSize(), Vector2(320, 210));
}
