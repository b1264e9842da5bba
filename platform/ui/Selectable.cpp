/*
 * Turns the interactable flag and the pointer flags into one selection state and paints it on a
 * target graphic. Pointer, hover and disable events change the flags and repaint at once;
 * LateUpdate repaints too, so fields written directly also show. The Read, Write and Describe
 * helpers carry the shared settings for subclasses, which call them from their own layout methods.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteCache.h"

namespace platform {

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

// The order of the tests is the priority: a control that stops being interactable during a press
// shows Disabled, and a pressed one under the pointer shows Pressed.
SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    return hovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::SetHovered(bool on) {
    if (hovered_ == on) return;
    hovered_ = on;
    ApplyLook();
}

// Looks the graphic up once and keeps the result, even when nothing was found. Without an owner
// the lookup waits for a later call. A layout that has the targetGraphic key never falls back to
// the control's own Graphic.
Graphic* Selectable::targetGraphic() const {
    if (!targetResolved_ && owner_) {
        target_ = layoutProps.contains("targetGraphic") ? Ref<Graphic>("targetGraphic")
                                                        : owner_->GetComponent<Graphic>();
        targetResolved_ = true;
    }
    return target_.get();
}

void Selectable::OnPointerDown(Vector2) {
    if (IsInteractable()) pressed_ = true;
    ApplyLook();
}

// Needs no IsInteractable check: a press must end even if the control was switched off while held.
void Selectable::OnPointerUp(Vector2) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    // Both flags are dropped so that the control doesn't come back pressed or highlighted when
    // enabled again.
    pressed_ = false;
    hovered_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* g = targetGraphic();
    if (!g) return;
    SelectionState s = state();
    Image* img = dynamic_cast<Image*>(g);
    // Override and tint are reset first, so nothing of the previous state or transition stays
    // behind. Any tint set on the target elsewhere is therefore lost at the next repaint; change
    // the state colours instead.
    if (img) img->overrideSprite = nullptr;
    g->tint = Color::white();
    if (transition == Transition::ColorTint) {
        g->tint = s == SelectionState::Pressed       ? pressedColor
                  : s == SelectionState::Disabled    ? disabledColor
                  : s == SelectionState::Highlighted ? highlightedColor
                                                     : normalColor;
    } else if (transition == Transition::SpriteSwap && img) {
        // At most one of these matches; Normal matches none and keeps the cleared override. A
        // target that isn't an Image has nothing to swap.
        if (s == SelectionState::Highlighted) img->overrideSprite = highlightedSprite;
        if (s == SelectionState::Pressed) img->overrideSprite = pressedSprite;
        if (s == SelectionState::Disabled) img->overrideSprite = disabledSprite;
    }
}

void Selectable::ReadSelectable(const nlohmann::json& p) {
    interactable = p.value("interactable", interactable);
    // An unknown or absent name matches no line below and leaves the transition as it was.
    std::string t = p.value("transition", std::string());
    if (t == "None") transition = Transition::None;
    if (t == "ColorTint") transition = Transition::ColorTint;
    if (t == "SpriteSwap") transition = Transition::SpriteSwap;
    if (auto it = p.find("normalColor"); it != p.end()) normalColor = Color::FromJson(*it, normalColor);
    if (auto it = p.find("highlightedColor"); it != p.end()) highlightedColor = Color::FromJson(*it, highlightedColor);
    if (auto it = p.find("pressedColor"); it != p.end()) pressedColor = Color::FromJson(*it, pressedColor);
    if (auto it = p.find("disabledColor"); it != p.end()) disabledColor = Color::FromJson(*it, disabledColor);
    if (auto it = p.find("highlightedSprite"); it != p.end() && it->is_string())
        highlightedSprite = SpriteCache::Load(*it);
    if (auto it = p.find("pressedSprite"); it != p.end() && it->is_string())
        pressedSprite = SpriteCache::Load(*it);
    if (auto it = p.find("disabledSprite"); it != p.end() && it->is_string())
        disabledSprite = SpriteCache::Load(*it);
}

// Replaces all that j held, so a subclass must call this before adding its own keys. A null sprite
// writes nothing, which leaves its key as layoutProps has it.
void Selectable::WriteSelectable(nlohmann::json& j) const {
    j = layoutProps;  // keeps references such as targetGraphic
    j["interactable"] = interactable;
    j["transition"] = transition == Transition::None        ? "None"
                      : transition == Transition::ColorTint ? "ColorTint"
                                                            : "SpriteSwap";
    j["normalColor"] = normalColor.ToJson();
    j["highlightedColor"] = highlightedColor.ToJson();
    j["pressedColor"] = pressedColor.ToJson();
    j["disabledColor"] = disabledColor.ToJson();
    if (highlightedSprite) j["highlightedSprite"] = SpriteCache::Remember(highlightedSprite);
    if (pressedSprite) j["pressedSprite"] = SpriteCache::Remember(pressedSprite);
    if (disabledSprite) j["disabledSprite"] = SpriteCache::Remember(disabledSprite);
}

void Selectable::DescribeSelectable(LayoutSchema& s) {
    s.Bool("interactable").Enum("transition", {"None", "ColorTint", "SpriteSwap"}).Color("normalColor").Color("highlightedColor")
        .Color("pressedColor")
        .Color("disabledColor").String("highlightedSprite").String("pressedSprite").String("disabledSprite").Ref<Graphic>("targetGraphic");
}

}  // namespace platform
