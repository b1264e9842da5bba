/*
 * Converts between world and logical screen points for an orthographic camera and picks the main
 * camera from the live list of enabled ones. The conversions share pixelsPerUnit and put the
 * camera's position at the screen's centre.
 */
#include "platform/world/Camera.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Component.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiTree.h"

namespace platform {

VG_REGISTER_COMPONENT(Camera);

void Camera::OnEnable() { LiveList<Camera>::Add(this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(this); }
void Camera::OnDestroy() { LiveList<Camera>::Remove(this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    // List order doesn't matter: TreeOrderLess picks the earliest camera in the tree, once among
    // all and once among the tagged, in a single pass.
    for (Camera* c : LiveList<Camera>::All()) {
        if (!c->isActiveAndEnabled() || c->owner_->IsBeingDestroyed()) continue;
        if (!first || UiTree::TreeOrderLess(c->owner_, first->owner_)) first = c;
        if (c->owner_->tag == "MainCamera" && (!tagged || UiTree::TreeOrderLess(c->owner_, tagged->owner_)))
            tagged = c;
    }
    return tagged ? tagged : first;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
}

float Camera::pixelsPerUnit() const {
    // A screen height of 1000 and a size of 5 give 100 points per unit. The fallback of 1 keeps
    // ScreenToWorldPoint from dividing by zero.
    return orthographicSize > 0 ? static_cast<float>(Screen::height) / (2 * orthographicSize) : 1;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& w) const {
    Vector3 c = owner_->transform()->position();
    float ppu = pixelsPerUnit();
    // With the camera at x = 2, 100 points per unit and a width of 800, world x = 3 lands at 500.
    // ScreenToWorldPoint is the exact inverse, so the two must change together.
    return {(w.x - c.x) * ppu + Screen::width * 0.5f, (w.y - c.y) * ppu + Screen::height * 0.5f, w.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    Vector3 c = owner_->transform()->position();
    float ppu = pixelsPerUnit();
    return {(s.x - Screen::width * 0.5f) / ppu + c.x, (s.y - Screen::height * 0.5f) / ppu + c.y, c.z + s.z};
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    Ray r;
    r.origin = ScreenToWorldPoint({s.x, s.y, 0});
    r.direction = {0, 0, 1};
    return r;
}

void Camera::ReadLayout(const nlohmann::json& p) {
    orthographicSize = p.value("orthographicSize", orthographicSize);
    if (auto it = p.find("backgroundColor"); it != p.end())
        backgroundColor = Color::FromJson(*it, backgroundColor);
}

nlohmann::json Camera::WriteLayout() const {
    return {{"orthographicSize", orthographicSize}, {"backgroundColor", backgroundColor.ToJson()}};
}

void Camera::DescribeLayout(LayoutSchema& s) const {
    s.Number("orthographicSize").Color("backgroundColor");
}

}  // namespace platform
