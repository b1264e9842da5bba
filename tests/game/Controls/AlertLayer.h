// A bare alert layer for tests of logic that alerts: the TipsControl with its "Alart" template,
// and the texts of the alerts it shows.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Controls/TipsControl.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Text.h"

inline TipsControl* MakeAlertLayer() {
    nlohmann::json tree = {
        {"name", "TipsControl"},
        {"components", {{{"type", "TipsControl"}}}},
        {"children",
         {{{"name", "Alart"}, {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}}}}};
    return platform::Layouts::Build(tree, nullptr)->GetComponent<TipsControl>();
}

// The alerts up now, oldest first.
inline std::vector<std::string> AlertTexts() {
    std::vector<std::string> out;
    if (!TipsControl::Instance) return out;
    for (const auto& c : TipsControl::Instance->gameObject()->children())
        if (c->name == "Alart(Clone)" && !c->IsBeingDestroyed())
            if (platform::GameObject* t = c->Find("Text"))
                out.push_back(t->GetComponent<platform::Text>()->text);
    return out;
}
