/*
 * Resizes an object to its layout group's preferred size on the axes that are switched on, and
 * reads those switches from layouts.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

VG_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Fit() {
    auto* rt = owner_->GetComponent<RectTransform>();
    auto* g = owner_->GetComponent<LayoutGroup>();
    if (!rt || !g) return;
    Vector2 want = g->PreferredSize();
    Rect cur = rt->rect();
    // An axis that is off keeps its current size: a preferred 300x480 on a 200x100 rect with the
    // default flags gives 200x480.
    rt->SetSize({horizontalFit ? want.x : cur.width, verticalFit ? want.y : cur.height});
}

void ContentSizeFitter::ReadLayout(const nlohmann::json& p) {
    // "PreferredSize" / "Unconstrained" as in the editor, or booleans.
    auto fit = [&](const char* key, bool def) {
        auto it = p.find(key);
        // A missing key keeps the current flag, but a present value other than a boolean or
        // "PreferredSize" turns the axis off.
        if (it == p.end()) return def;
        if (it->is_boolean()) return it->get<bool>();
        return it->is_string() && it->get<std::string>() == "PreferredSize";
    };
    horizontalFit = fit("horizontalFit", horizontalFit);
    verticalFit = fit("verticalFit", verticalFit);
}

void ContentSizeFitter::DescribeLayout(LayoutSchema& s) const {
    // Stricter than ReadLayout: only booleans and the two names pass.
    auto fit = [](const nlohmann::json& j) {
        return j.is_boolean() || (j.is_string() && (j == "PreferredSize" || j == "Unconstrained"));
    };
    s.Custom("horizontalFit", "true, false, \"PreferredSize\" or \"Unconstrained\"", fit)
        .Custom("verticalFit", "true, false, \"PreferredSize\" or \"Unconstrained\"", fit);
}

}  // namespace platform
