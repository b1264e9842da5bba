// The camera's screen mapping and 3D ray picking: nearest box first, misses, boxes left out.
#include "../ui/UiFixture.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"

using namespace platform;
using RaycastTest = UiFixture;

TEST_F(RaycastTest, CameraMapsScreenAndWorld) {
    Build(R"({"name": "Main Camera", "tag": "MainCamera", "position": [8.5, -12.25, -5],
              "components": [{"type": "Camera", "orthographicSize": 6.4}]})");
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // The orthographic size is half the visible height: 2 x 6.4 = 12.8 units, at 100 pixels each
    // 1280 pixels.
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 100);
    // The point is one unit right of and above the camera, so it lands 100 pixels from the centre
    // (360, 640) on both axes. The z is the depth from the camera: 0 - (-5) = 5.
    Vector3 s = cam->WorldToScreenPoint({9.5f, -11.25f, 0});
    EXPECT_FLOAT_EQ(s.x, 460);
    EXPECT_FLOAT_EQ(s.y, 740);
    EXPECT_FLOAT_EQ(s.z, 5);
    Ray r = cam->ScreenPointToRay({460, 740, 0});
    EXPECT_FLOAT_EQ(r.origin.x, 9.5f);
    EXPECT_FLOAT_EQ(r.origin.y, -11.25f);
    EXPECT_EQ(r.direction, Vector3(0, 0, 1));
}

// Far is listed before Near, so the expected order can only come from distance and not from the
// tree.
TEST_F(RaycastTest, RaysHitTheNearestBoxFirst) {
    Build(R"({"name": "Tower", "children": [
        {"name": "Far", "tag": "Layer", "position": [0, 0, 2], "components": [{"type": "BoxCollider", "size": [4, 1, 1]}]},
        {"name": "Near", "tag": "Layer", "position": [0, 0, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 1]}]},
        {"name": "Aside", "position": [10, 0, 0], "components": [{"type": "BoxCollider"}]},
        {"name": "Around", "position": [0, 0, -5], "scale": [1, 1, 1],
         "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]})");
    Ray ray{{0.5f, 0.2f, -5}, {0, 0, 1}};
    auto hits = Physics::RaycastAll(ray);
    // The box around the ray's start does not count.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject()->name, "Near");
    // Near is 1 deep around z 0, so its front face is at z -0.5, which is 4.5 from the ray's start
    // at -5.
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    EXPECT_EQ(hits[1].collider->gameObject()->name, "Far");
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject()->tag, "Layer");
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4.0f));  // beyond the limit
    // The 4-wide boxes end at x 2, so a ray at x 3 passes them.
    EXPECT_FALSE(Physics::Raycast({{3, 0, -5}, {0, 0, 1}}, hit));
    // An inactive object is left out of the picking, which lets the ray through to the box behind
    // it.
    Find("Tower/Near")->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Far");
}
