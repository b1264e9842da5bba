// Anchored rect layout: where anchors, pivot, position and size put a rect, local positions set
// directly, canvases, and copies that keep their live layout.
#include "UiFixture.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AnchoredRectsAreLaidOutInTheirParent) {
    // A 400x200 parent with its pivot in the centre: its local rect is (-200,-100)..(200,100).
    struct Case {
        const char* name;
        Vector2 aMin, aMax, pivot, pos, size;
        Vector3 local;  // expected local position (of the pivot)
        Rect rect;      // expected local rect
    };
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
        {"offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -20},
         {100, 50},
         {30, -20},
         {-50, -25, 100, 50}},
        {"upper-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {-190, 90}, {0, -50, 100, 50}},
        {"lower-right, pivot centre",
         {1, 0},
         {1, 0},
         {0.5f, 0.5f},
         {0, 0},
         {40, 40},
         {200, -100},
         {-20, -20, 40, 40}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {0, 0},
         {-190, -80, 380, 160}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 60}, {0, 95}, {-200, -60, 400, 60}},
        {"stretch, pivot left", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {-200, 0}, {0, -100, 400, 200}},
    };
    GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "P", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}]}]})");
    GameObject* parent = canvas->Find("P");
    for (const Case& c : cases) {
        GameObject* o = Engine::Get().CreateObject(c.name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.aMin;
        rt->anchorMax = c.aMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.pos;
        rt->sizeDelta = c.size;
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(o->transform()->localPosition, c.local) << c.name;
        EXPECT_EQ(rt->rect(), c.rect) << c.name;
    }
    // The canvas covers the screen from its centre.
    EXPECT_EQ(canvas->transform()->position(), Vector3(360, 640, 0));
    Vector2 corners[4];
    parent->GetComponent<RectTransform>()->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector2(160, 540));
    EXPECT_EQ(corners[2], Vector2(560, 740));
}

TEST_F(RectTransformTest, LocalPositionSetDirectlyMovesTheRect) {
    GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "A", "components": [{"type": "RectTransform", "anchoredPosition": [10, 20]}]}]})");
    GameObject* a = canvas->Find("A");
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(a->transform()->localPosition, Vector3(10, 20, 0));
    // A tween or game code moves the object: the next pass keeps it there.
    a->transform()->localPosition = {50, -30, 0};
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(a->transform()->localPosition, Vector3(50, -30, 0));
    EXPECT_EQ(a->GetComponent<RectTransform>()->anchoredPosition, Vector2(50, -30));
    // A copy made before any pass keeps the moved place too.
    a->transform()->localPosition = {70, 0, 0};
    GameObject* copy = Instantiate(a, canvas);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(copy->transform()->localPosition, Vector3(70, 0, 0));
    EXPECT_EQ(copy->name, "A(Clone)");
}

TEST_F(RectTransformTest, ObjectsWithoutRectCoverTheirParent) {
    GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Group", "position": [0, 0, 0], "children": [
          {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
            "pivot": [1, 1], "sizeDelta": [100, 100]}]}]}]})");
    Canvas::ForceUpdateCanvases();
    Vector2 c[4];
    canvas->Find("Group/Corner")->GetComponent<RectTransform>()->GetWorldCorners(c);
    EXPECT_EQ(c[2], Vector2(720, 1280));  // upper-right corner of the screen
    EXPECT_EQ(c[0], Vector2(620, 1180));
}
