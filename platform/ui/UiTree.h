// Walks of the canvases: the layout pass, the draw-order walk and the pointer hit test.
// The walk composes positions the way Transform does, so corners match Transform::TransformPoint.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {

// World placement of an object: position, z-rotation in degrees and scale.
struct Xform {
    Vector3 pos;
    float rot = 0;
    Vector3 scale{1, 1, 1};
    Vector2 Apply(Vector2 local) const;
    Xform Child(const Transform& t) const;
    static Xform Of(const Transform& t);
};

// One object met by a walk: its local rect, its placement, and the clip that applies to it.
struct UiNode {
    GameObject* obj = nullptr;
    Rect rect;
    Xform xf;
    bool clipped = false;
    Rect clip;               // canvas-space rect its drawing and hits are limited to, when clipped
    bool takesHits = false;  // a graphic that takes hits, or a control without a graphic
    // The four corners of a local rect in canvas space: lower-left, upper-left, upper-right, lower-right.
    void Corners(const Rect& r, Vector2 out[4]) const;
    // Whether a canvas-space point falls in the local rect r (and in the clip).
    bool Hit(const Rect& r, Vector2 p) const;
};

class UiTree {
public:
    // Lays out every root canvas: rects, layout groups and size fitters.
    static void Layout();
    // Lays out one object's subtree of a canvas now (positions read right after building rows).
    static void LayoutUnder(GameObject* obj);
    // Visits every active object of the root canvases in draw order.
    static void Walk(const std::function<void(const UiNode&)>& visit);
    // The topmost object under a canvas-space point that takes pointer hits; nullptr when none.
    static GameObject* HitTest(Vector2 point);
    // Tree order: true when a comes before b in a walk of the scene (kept objects after).
    static bool TreeOrderLess(const GameObject* a, const GameObject* b);
};

}  // namespace platform
