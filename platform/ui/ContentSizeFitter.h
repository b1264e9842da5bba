// Sizes its object to what the layout group on it needs (list contents that grow with their rows).
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class ContentSizeFitter : public Component {
    VG_COMPONENT(ContentSizeFitter)
public:
    bool horizontalFit = false;
    bool verticalFit = true;

    // Sets the object's size from its layout group's preferred size (the layout pass calls it).
    void Fit();
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override {
        return {{"horizontalFit", horizontalFit}, {"verticalFit", verticalFit}};
    }
};

}  // namespace platform
