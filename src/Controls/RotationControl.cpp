/*
 * Turns pointer input into two actions, checked once per frame. A press casts a ray to find a
 * layer and adds a character there, while a held button moves the camera vertically. Scroll makes
 * the single steps and hands over to SetPos at either end of the range, which depends on the
 * number of layers in DungeonControl.
 */
#include "Controls/RotationControl.h"

#include "Controls/DungeonControl.h"
#include "Controls/DungeonLinks.h"
#include "Controls/UserControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"

VG_REGISTER_COMPONENT(RotationControl);

namespace {
// Gives 0 before DungeonControl exists; SetPos and Scroll take 0 as "no bottom known" and do not
// move down.
int LayerCount() { return DungeonControl::Instance ? static_cast<int>(DungeonControl::Instance->m_Layers.size()) : 0; }
}  // namespace

RotationControl::~RotationControl() {
    if (Instance == this) Instance = nullptr;
}

void RotationControl::Awake() {
    Instance = this;
    m_Camera = gameObject()->GetComponent<platform::Camera>();
    platform::Input::ResetInputAxes();
}

void RotationControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RotationControl::SetPos(int flag) {
    if (!m_Camera) return;
    platform::Transform* t = gameObject()->transform();
    if (flag == 1) {
        t->SetPosition(upPos);
        return;
    }
    int n = LayerCount();
    if (n == 0) return;
    // Layers lie one unit apart and the first one is seen from upPos. With upPos.y at -12.25 and 5
    // layers the bottom is -12.25 - 5 + 1 = -16.25; with 1 layer top and bottom are the same.
    tmpPos = {upPos.x, upPos.y - static_cast<float>(n) + 1, upPos.z};
    t->SetPosition(tmpPos);
}

platform::GameObject* RotationControl::PickLayer(platform::Vector3 screenPos) const {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return nullptr;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(cam->ScreenPointToRay(screenPos), hit) || !hit.collider) return nullptr;
    platform::GameObject* o = hit.collider->gameObject();
    return o->tag == "Layer" ? o : nullptr;
}

void RotationControl::Scroll(float m) {
    if (!m_Camera) return;
    platform::Transform* t = gameObject()->transform();
    float y = t->position().y;
    // A negative m moves the camera up, a positive one down. The ends are tested on the position
    // before the step, and a camera at or past an end is set exactly onto it.
    if (m < 0 && y >= upPos.y) {
        SetPos(1);
        return;
    }
    if (m > 0) {
        int n = LayerCount();
        if (n == 0) return;
        if (y <= upPos.y - static_cast<float>(n) + 1) {
            SetPos(2);
            return;
        }
    }
    yMoveSpeed = 5;
    platform::Vector3 p = t->position();
    // Scaled by the frame time: m = 0.5 at 0.02 s per frame gives -0.5 * 5 * 0.02 = -0.05 units.
    p.y += -m * yMoveSpeed * platform::Time::deltaTime;
    t->SetPosition(p);
}

void RotationControl::Update() {
    // Without a record or a camera there is nothing to summon into or to move.
    if (!m_Camera || !UserControl::Instance || !UserControl::Instance->GetSData()) return;
    // Keeps presses and drags on the interface from also acting on the tower behind it.
    if (platform::EventSystem::IsPointerOverGameObject()) return;
    using platform::Input;
    if (Input::GetMouseButtonDown(0)) {
        if (platform::GameObject* layer = PickLayer(Input::mousePosition())) {
            DungeonLinks::SetNovice(TaskType::S1, 0, 1);
            int id = DungeonLinks::GetBraveMan();
            if (DungeonControl::Instance) DungeonControl::Instance->AddCharacter(layer, id);
        }
    }
    if (isCameraMovementAllowed && Input::GetMouseButton(0) && DungeonLinks::MaxLayer() > 1) {
        float m = Input::GetAxis("Mouse Y");
        if (m != 0) Scroll(m);
    }
}
