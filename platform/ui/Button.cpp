/*
 * Handles a click in two stages: the calls listed in the layout run first, then the onClick
 * listeners. OnPointerClick gates both on IsInteractable, and RunLayoutCalls finds each target
 * through Resolve.
 */
#include "platform/ui/Button.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Text.h"

namespace platform {

VG_REGISTER_COMPONENT(Button);

void Button::OnPointerClick() {
    if (!IsInteractable()) return;
    RunLayoutCalls();
    onClick.Invoke();
}

// A layout path from this object: "" this object, "../" steps up, "/A/B" from the scene.
static GameObject* Resolve(GameObject* base, std::string_view path) {
    if (path.empty() || path == ".") return base;
    if (path[0] == '/') return Engine::Get().Find(path.substr(1));
    // Each "../" climbs one parent and is cut off, so "../../A" climbs twice and then looks for
    // "A"; climbing past the top ends in nullptr.
    while (path.rfind("../", 0) == 0 && base) {
        base = base->parent();
        path.remove_prefix(3);
    }
    if (!base) return nullptr;
    if (path == "..") return base->parent();
    return base->Find(path);
}

void Button::RunLayoutCalls() {
    auto it = layoutProps.find("onClick");
    if (it == layoutProps.end() || !it->is_array()) return;
    const nlohmann::json calls = *it;  // a call may change this button
    Handle<Button> self(this);
    for (const auto& call : calls) {
        // The handle is tested before owner_ is read, since an earlier call may have destroyed
        // this button. A non-object entry ends the whole list, while an unresolved target skips
        // just its own call.
        if (!self || !call.is_object()) return;
        GameObject* target = Resolve(owner_, call.value("target", std::string()));
        if (!target) continue;
        std::string name = call.value("call", std::string());
        if (name == "SetActive") target->SetActive(call.value("arg", true));
        if (name == "SetText")
            if (auto* label = target->GetComponent<Text>()) label->text = call.value("arg", std::string());
    }
}

nlohmann::json Button::WriteLayout() const {
    nlohmann::json j;
    WriteSelectable(j);
    return j;
}

void Button::DescribeLayout(LayoutSchema& s) const {
    DescribeSelectable(s);
    s.Calls("onClick", {"SetActive", "SetText"});
}

}  // namespace platform
