// A screen-space canvas: the root of one UI layer, covering the whole logical screen.
// Canvases draw after the world, ordered by sortingOrder and then by tree order.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace platform {

class Canvas : public Component {
    VG_COMPONENT(Canvas)
public:
    int sortingOrder = 0;

    // No canvas above it: it covers the screen (a nested canvas is laid out like any rect).
    bool isRootCanvas() const;
    // The screen rect in a root canvas's local space (pivot at the centre).
    static Rect ScreenRect();

    // The enabled root canvases in draw order.
    static std::vector<Canvas*> RootCanvases();
    // Lays out every canvas now (the window does it before drawing, input before hit tests).
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
};

}  // namespace platform
