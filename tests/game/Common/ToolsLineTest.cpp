// Connector lines of the bond tree: place, turn, length, name and drawing order.
#include <gtest/gtest.h>

#include "Common/ToolsLine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/RectTransform.h"

using platform::GameObject;
using platform::Vector3;

// An unturned line hangs downward, so straight down is 0 and the angle grows toward the right: (1,
// -1) gives 45 and (3, 0) gives 90. Straight up is expected as -180, not 180, and two nodes at the
// same place give 0 instead of an undefined angle.
TEST(ToolsLine, AngleTurnsTheLinesDownwardAxisAlongTheNodes) {
    struct Case {
        float dx, dy, want;
    };
    const Case cases[] = {
        {0, -5, 0}, {3, 0, 90}, {-3, 0, -90}, {0, 4, -180}, {1, -1, 45}, {-1, -1, -45}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ToolsLine::LineAngle(c.dx, c.dy), c.want, 1e-4) << c.dx << "," << c.dy;
}

TEST(ToolsLine, CreateLineJoinsTwoNodes) {
    // There is no fixture here, so the test clears the engine itself before and after.
    platform::Engine::Get().Reset();
    GameObject* canvas = platform::Layouts::Build(nlohmann::json::parse(R"({"name": "Canvas",
        "components": [{"type": "Canvas"}], "children": [{"name": "Tree", "children": [
          {"name": "Line", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}]},
          {"name": "9010000", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]}]},
          {"name": "9010001", "components": [{"type": "RectTransform", "anchoredPosition": [300, 100]}]},
          {"name": "9010002", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]}]}]}]})"),
                                                  nullptr);
    GameObject* tree = canvas->Find("Tree");
    auto* a = tree->Find("9010000")->transform();
    auto* b = tree->Find("9010001")->transform();
    auto* same = tree->Find("9010002")->transform();
    GameObject* tpl = tree->Find("Line");
    // Same height: horizontal and as long as the distance, halfway, behind the nodes.
    platform::Transform* line = ToolsLine::CreateLine(a, b, tpl, tree->transform());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject()->name, "9010000_9010001");
    // The template is inactive; the copy has to be switched on.
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_EQ(line->GetSiblingIndex(), 0);
    // Halfway between (0, 100) and (300, 100).
    EXPECT_EQ(line->localPosition, Vector3(150, 100, 0));
    EXPECT_FLOAT_EQ(line->localRotationZ, 90);
    auto* rt = line->gameObject()->GetComponent<platform::RectTransform>();
    // The template is 10 x 10, so both sizes are set by CreateLine. The length is the height, as
    // the line runs along its own vertical axis before the 90 degree turn.
    EXPECT_EQ(rt->rect().width, 25);
    EXPECT_EQ(rt->rect().height, 300);
    // Same place: length 1.
    platform::Transform* dot = ToolsLine::CreateLine(a, same, tpl, tree->transform());
    EXPECT_EQ(dot->gameObject()->GetComponent<platform::RectTransform>()->rect().height, 1);
    EXPECT_FLOAT_EQ(dot->localRotationZ, 0);
    // The newest line goes to the front of the sibling list, ahead of the earlier one, so nodes
    // stay on top.
    EXPECT_EQ(dot->GetSiblingIndex(), 0);
    platform::Engine::Get().Reset();
}
