// Scroll views: the viewport clips drawing and hits, drags move the content within its bounds.
#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/render/FrameBuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;
using ScrollRectTest = UiFixture;

namespace {

// A 300x300 viewport at the screen centre (x 210..510, y 490..790) over a 300x900 content with
// three 300x300 rows, the first at the top.
const char* kScroll = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Scroll View", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
     {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport"}],
   "children": [{"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
          "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 900]}, {"type": "VerticalLayoutGroup"}],
       "children": [
         {"name": "Row0", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
            {"type": "Button"}, {"type": "Text", "text": "一"}]},
         {"name": "Row1", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
            {"type": "Button"}]},
         {"name": "Row2", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
            {"type": "Button"}]}]}]}]}]})";

}  // namespace

TEST_F(ScrollRectTest, ViewportClipsDrawingAndHits) {
    Build(kScroll);
    Canvas::ForceUpdateCanvases();
    // Row1 lies right below the viewport: a click there must not reach it.
    int row1 = 0;
    Find("Canvas/Scroll View/Viewport/Content/Row1")->GetComponent<Button>()->onClick.AddListener([&] {
        ++row1;
    });
    EXPECT_EQ(EventSystem::RaycastTop({360, 400}), nullptr);
    Click({360, 400});
    EXPECT_EQ(row1, 0);
    EXPECT_EQ(EventSystem::RaycastTop({360, 640})->name, "Row0");
    // Everything inside the viewport draws with its clip rect.
    DrawList list;
    FrameBuilder::Build(list);
    int clipped = 0;
    for (const DrawCmd& c : list.cmds)
        if (c.clipped) {
            ++clipped;
            EXPECT_EQ(c.clip, Rect(210, 490, 300, 300));
        }
    EXPECT_EQ(clipped, 4);  // three row images and the label
}

TEST_F(ScrollRectTest, DraggingScrollsWithinTheContent) {
    Build(kScroll);
    auto* sr = Find("Canvas/Scroll View")->GetComponent<ScrollRect>();
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);
    int row0 = 0;
    Find("Canvas/Scroll View/Viewport/Content/Row0")->GetComponent<Button>()->onClick.AddListener([&] {
        ++row0;
    });
    // Drag up by 300 over a few frames, starting on a row button: the drag scrolls, no click.
    Input::PointerDown({360, 600});
    Tick();
    for (int i = 1; i <= 3; ++i) {
        Input::PointerMove({360, 600.0f + 100 * i});
        Tick();
    }
    Input::PointerUp({360, 900});
    Tick();
    EXPECT_EQ(row0, 0);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0.5f);
    EXPECT_EQ(EventSystem::RaycastTop({360, 640})->name, "Row1");
    // Far past the end it stops at the bottom.
    sr->ScrollBy({0, 5000});
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0);
    sr->ScrollBy({0, -5000});
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);
    sr->SetVerticalNormalizedPosition(0);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(EventSystem::RaycastTop({360, 640})->name, "Row2");
    // The wheel scrolls too (away from the user = up the list).
    Input::PointerMove({360, 640});
    Input::Scroll(1);
    Tick();
    EXPECT_GT(sr->verticalNormalizedPosition(), 0);
}
