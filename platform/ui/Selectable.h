// Base of the controls the pointer presses (Button, Toggle, Slider, InputField): the interactable
// flag and the normal, highlighted (pointer over it, window only), pressed and disabled looks, shown
// as a colour tint or a sprite swap on the target graphic (the control's own Image unless the
// layout names another).
#pragma once

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace platform {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint, SpriteSwap };

class Selectable : public Component {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;

    std::string DebugState() const override { return interactable ? "interactable=true" : "interactable=false"; }
    // Interactable, enabled and active in the hierarchy.
    bool IsInteractable() const;
    SelectionState state() const;
    Graphic* targetGraphic() const;

    // Pointer events from the UI dispatch (canvas-space positions).
    virtual void OnPointerDown(Vector2 p);
    virtual void OnPointerUp(Vector2 p);
    virtual void OnPointerClick() {}
    virtual void OnPointerDrag(Vector2 p) { (void)p; }
    // The pointer came over this control or left it (the window's hover).
    void SetHovered(bool on);

    void LateUpdate() override { ApplyLook(); }
    void OnDisable() override;
    void ApplyLook();

protected:
    void ReadSelectable(const nlohmann::json& p);
    static void DescribeSelectable(LayoutSchema& s);
    void WriteSelectable(nlohmann::json& j) const;
    bool pressed_ = false;
    bool hovered_ = false;
    mutable Handle<Graphic> target_;
    mutable bool targetResolved_ = false;
};

}  // namespace platform
