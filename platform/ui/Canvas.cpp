/*
 * Keeps enabled canvases in a LiveList and picks the root ones from it, sorted for drawing.
 * OnEnable adds a canvas, OnDisable and OnDestroy take it out, so RootCanvases need not walk the
 * scene; layout itself is handed to UiTree.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/LayoutSchema.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiTree.h"

namespace platform {

VG_REGISTER_COMPONENT(Canvas);

void Canvas::OnEnable() { LiveList<Canvas>::Add(this); }
void Canvas::OnDisable() { LiveList<Canvas>::Remove(this); }
void Canvas::OnDestroy() { LiveList<Canvas>::Remove(this); }

void Canvas::ReadLayout(const nlohmann::json& p) { sortingOrder = p.value("sortingOrder", sortingOrder); }

nlohmann::json Canvas::WriteLayout() const { return {{"sortingOrder", sortingOrder}}; }

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent and passes over disabled canvases, so a nested canvas counts
    // as a root once the outer one is disabled.
    for (GameObject* p = owner_ ? owner_->parent() : nullptr; p && !p->isSceneRoot_; p = p->parent())
        if (Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Rect Canvas::ScreenRect() {
    return {-Screen::width * 0.5f, -Screen::height * 0.5f, static_cast<float>(Screen::width),
            static_cast<float>(Screen::height)};
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : LiveList<Canvas>::All())
        if (c->isActiveAndEnabled() && !c->owner_->IsBeingDestroyed() && c->isRootCanvas()) out.push_back(c);
    // Orders 5, 0, 0 come out as 0, 0, 5, with the two zeros in tree order.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return UiTree::TreeOrderLess(a->gameObject(), b->gameObject());
    });
    return out;
}

void Canvas::ForceUpdateCanvases() { UiTree::Layout(); }

void Canvas::DescribeLayout(LayoutSchema& s) const {
    s.Int("sortingOrder");
}

}  // namespace platform
