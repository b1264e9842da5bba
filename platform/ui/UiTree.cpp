/*
 * Computes where UI objects stand and which one a point hits. Layout goes down from each root
 * canvas, settling an object's rect before those of its children. Walk goes down the same tree
 * without laying anything out, handing world placement, rect and clip from parent to child in a
 * UiNode, and HitTest is built on it. Both descents look up an object's UI components through Scan
 * and skip inactive or dying subtrees.
 */
#include "platform/ui/UiTree.h"

#include <cmath>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRoles.h"

namespace platform {

static constexpr float kDeg = 3.14159265358979323846f / 180.0f;

// Scales, then rotates, then translates. With scale 2, rot 90 and pos (10, 0), local (3, 0)
// becomes (6, 0), then (0, 6), then (10, 6).
Vector2 Xform::Apply(Vector2 local) const {
    float r = rot * kDeg;
    float x = local.x * scale.x, y = local.y * scale.y;
    float c = std::cos(r), sn = std::sin(r);
    return {pos.x + x * c - y * sn, pos.y + x * sn + y * c};
}

// The child's position goes through the parent's full placement, while rotations add up and scales
// multiply per axis. Depth is only scaled and offset, since the rotation is about z.
Xform Xform::Child(const Transform& t) const {
    Xform out;
    const Vector3& lp = t.localPosition;
    Vector2 p = Apply({lp.x, lp.y});
    out.pos = {p.x, p.y, pos.z + lp.z * scale.z};
    out.rot = rot + t.localRotationZ;
    out.scale = {scale.x * t.localScale.x, scale.y * t.localScale.y, scale.z * t.localScale.z};
    return out;
}

Xform Xform::Of(const Transform& t) {
    Xform out;
    out.pos = t.position();
    out.rot = t.rotationZ();
    out.scale = t.lossyScale();
    return out;
}

void UiNode::Corners(const Rect& r, Vector2 out[4]) const {
    out[0] = xf.Apply({r.xMin(), r.yMin()});
    out[1] = xf.Apply({r.xMin(), r.yMax()});
    out[2] = xf.Apply({r.xMax(), r.yMax()});
    out[3] = xf.Apply({r.xMax(), r.yMin()});
}

// Undoes Apply in reverse order: subtract the position, rotate back, divide by the scale. In the
// example at Apply, (10, 6) becomes (0, 6), then (6, 0), then (3, 0). A zero scale is refused
// first because it has no inverse.
bool UiNode::Hit(const Rect& r, Vector2 p) const {
    if (clipped && !clip.Contains(p)) return false;
    if (xf.scale.x == 0 || xf.scale.y == 0) return false;
    float a = -xf.rot * kDeg;
    float x = p.x - xf.pos.x, y = p.y - xf.pos.y;
    float c = std::cos(a), sn = std::sin(a);
    Vector2 local{(x * c - y * sn) / xf.scale.x, (x * sn + y * c) / xf.scale.y};
    return r.Contains(local);
}

// Rect of an object without a RectTransform: the parent's rect seen from the object's own origin.
// A parent rect starting at x = -50 and an object at x = 20 give -70, so the area stays in place.
// The object's scale and rotation play no part.
static Rect ShiftedParent(const Rect& pr, const Transform& t) {
    return {pr.x - t.localPosition.x, pr.y - t.localPosition.y, pr.width, pr.height};
}

namespace {

// The UI parts of one object, found in one pass over its components.
struct Parts {
    RectTransform* rt = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* group = nullptr;
    bool mask = false;
    bool graphic = false;     // has an enabled graphic
    bool hitGraphic = false;  // ... that takes hits
    bool control = false;     // an enabled control or scroll view
};

Parts Scan(const GameObject* o) {
    Parts p;
    for (const auto& up : o->components()) {
        Component* c = up.get();
        if (c->destroyed_) continue;
        uint32_t r = RolesOf(c);
        if (!r) continue;
        // Taken before the enabled check, so a disabled RectTransform still places its object,
        // while the other parts count only when enabled. The role bit comes from a dynamic_cast on
        // the same class, which is what allows the static_cast. The first component of a kind
        // wins.
        if ((r & kRoleRect) && !p.rt) p.rt = static_cast<RectTransform*>(c);
        if (!c->enabled()) continue;
        if ((r & kRoleFitter) && !p.fitter) p.fitter = static_cast<ContentSizeFitter*>(c);
        if ((r & kRoleGroup) && !p.group) p.group = static_cast<LayoutGroup*>(c);
        if (r & kRoleMask) p.mask = true;
        if (r & kRoleGraphic) {
            p.graphic = true;
            if (static_cast<Graphic*>(c)->raycastTarget) p.hitGraphic = true;
        }
        if (r & (kRoleSelectable | kRoleScroll)) p.control = true;
    }
    return p;
}

}  // namespace

static void LayoutNode(GameObject* o, const Rect& parentRect) {
    if (!o->activeSelf() || o->IsBeingDestroyed()) return;
    Parts parts = Scan(o);
    Rect r;
    // The order matters: the fitter runs before the rect is computed, and the group arranges with
    // the finished rect before the recursion reads the children.
    if (parts.fitter) parts.fitter->Fit();
    if (parts.rt)
        r = parts.rt->Apply(parentRect);
    else
        r = ShiftedParent(parentRect, *o->transform());
    if (parts.group) parts.group->Arrange(r);
    for (size_t i = 0; i < o->children().size(); ++i) LayoutNode(o->children()[i].get(), r);
}

void UiTree::Layout() {
    for (Canvas* c : Canvas::RootCanvases()) {
        GameObject* o = c->gameObject();
        Transform* t = o->transform();
        // A screen-space canvas sits on the screen's centre, unrotated, at scale 1.
        t->localRotationZ = 0;
        t->localScale = {1, 1, 1};
        t->SetPosition({Screen::width * 0.5f, Screen::height * 0.5f, 0});
        Rect r = Canvas::ScreenRect();
        // The canvas object's rect is the screen itself, so its own RectTransform and fitter are
        // not consulted, only its layout group.
        if (LayoutGroup* g = Scan(o).group) g->Arrange(r);
        for (size_t i = 0; i < o->children().size(); ++i) LayoutNode(o->children()[i].get(), r);
    }
}

// Climbs to the nearest enabled root canvas and does nothing if there is none. For the canvas
// object itself it lays out all root canvases; otherwise it starts from the parent's local rect
// and works only downwards.
void UiTree::LayoutUnder(GameObject* obj) {
    if (!obj || obj->isSceneRoot_) return;
    for (GameObject* p = obj; p && !p->isSceneRoot_; p = p->parent())
        if (Canvas* c = p->GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) {
            if (p == obj)
                Layout();
            else
                LayoutNode(obj, RectTransform::LocalRectOf(obj->parent()));
            return;
        }
}

static void WalkNode(GameObject* o, const UiNode& parent, const std::function<void(const UiNode&)>& visit) {
    if (!o->activeSelf() || o->IsBeingDestroyed()) return;
    UiNode n;
    n.obj = o;
    Parts parts = Scan(o);
    n.xf = parent.xf.Child(*o->transform());
    if (parts.rt)
        n.rect = parts.rt->RectIn(parent.rect);
    else
        n.rect = ShiftedParent(parent.rect, *o->transform());
    // A graphic decides when there is one: a control whose enabled graphics all have raycastTarget
    // off takes no hits itself. A control without an enabled graphic takes them over its whole
    // rect.
    n.takesHits = parts.hitGraphic || (!parts.graphic && parts.control);
    n.clipped = parent.clipped;
    n.clip = parent.clip;
    // The clip is an axis-aligned box around the mask's corners, so a 100 x 100 mask turned by 45
    // degrees clips to about 141 x 141. Nested masks intersect. It is set before visit, so it also
    // limits the mask object itself; n is local, so siblings are unaffected.
    if (parts.mask) {
        Vector2 c[4];
        n.Corners(n.rect, c);
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (auto& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        Rect box{x0, y0, x1 - x0, y1 - y0};
        n.clip = n.clipped ? n.clip.Intersect(box) : box;
        n.clipped = true;
    }
    // Parents are visited before their children and siblings in list order, which makes this the
    // draw order.
    visit(n);
    for (size_t i = 0; i < o->children().size(); ++i) WalkNode(o->children()[i].get(), n, visit);
}

void UiTree::Walk(const std::function<void(const UiNode&)>& visit) {
    for (Canvas* c : Canvas::RootCanvases()) {
        GameObject* o = c->gameObject();
        UiNode n;
        n.obj = o;
        n.xf = Xform::Of(*o->transform());
        n.rect = Canvas::ScreenRect();
        Parts parts = Scan(o);
        n.takesHits = parts.hitGraphic || (!parts.graphic && parts.control);
        visit(n);
        for (size_t i = 0; i < o->children().size(); ++i) WalkNode(o->children()[i].get(), n, visit);
    }
}

GameObject* UiTree::HitTest(Vector2 point) {
    GameObject* top = nullptr;
    Walk([&](const UiNode& n) {
        // Later nodes are drawn over earlier ones, so the last hit wins and the walk can't stop at
        // the first.
        if (n.takesHits && n.Hit(n.rect, point)) top = n.obj;
    });
    return top;
}

// Fills out from the object up to its root: out[0] is o, out.back() the topmost ancestor.
static void Chain(const GameObject* o, std::vector<const GameObject*>& out) {
    out.clear();
    for (; o; o = o->parent()) out.push_back(o);
}

bool UiTree::TreeOrderLess(const GameObject* a, const GameObject* b) {
    if (a == b) return false;
    std::vector<const GameObject*> ca, cb;
    Chain(a, ca);
    Chain(b, cb);
    const GameObject* sceneRoot = Engine::Get().sceneRoot();
    // Objects in different trees: the scene's come first. If neither tree is the scene's, the
    // result is false both ways.
    if (ca.back() != cb.back()) return ca.back() == sceneRoot;
    // Walk down from the common root until the chains part.
    size_t ia = ca.size(), ib = cb.size();
    while (ia > 0 && ib > 0 && ca[ia - 1] == cb[ib - 1]) --ia, --ib;
    if (ia == 0) return true;   // a is an ancestor of b
    if (ib == 0) return false;  // b is an ancestor of a
    // Both entries are now different children of the same parent, so sibling order decides.
    return ca[ia - 1]->GetSiblingIndex() < cb[ib - 1]->GetSiblingIndex();
}

}  // namespace platform
