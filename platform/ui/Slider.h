// A 0..1 slider, left to right. The fill rect spans its parent up to the value, the handle sits at
// the value; dragging or pressing sets the value from the pointer. onValueChanged reports changes.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

class Slider : public Selectable {
    VG_COMPONENT(Slider)
public:
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    std::string DebugState() const override;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // A 0..1 value as a whole percent, rounded to the nearest: percent p stored as p / 100.0f
    // reads back as p (cutting toward zero turns 53 into 52 and 59 into 58).
    static int ToPercent(float v);

    void OnPointerDown(Vector2 p) override;
    void OnPointerDrag(Vector2 p) override;
    void Awake() override { UpdateVisuals(); }
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

private:
    void Set(float v, bool sendCallback);
    void SetFromPointer(Vector2 p);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace platform
