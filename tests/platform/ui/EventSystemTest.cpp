// Pointer dispatch: a click goes to the topmost object taking hits and only to the control
// above it, only when interactable; drags and releases elsewhere click nothing.
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;
using EventSystemTest = UiFixture;

namespace {

// Two overlapping 200x200 buttons at the screen centre ("Top" drawn last), each with a label.
const char* kTwoButtons = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Below", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"},
                                     {"type": "Button"}]},
    {"name": "Top", "components": [{"type": "RectTransform", "anchoredPosition": [50, 0], "sizeDelta": [200, 200]},
                                   {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Text", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]},
                                                  {"type": "Text", "text": "确定"}]}]}]})";

struct Counts {
    int below = 0, top = 0;
};

}  // namespace

TEST_F(EventSystemTest, ClickGoesToTheTopmostControlOnly) {
    Build(kTwoButtons);
    Counts n;
    Find("Canvas/Below")->GetComponent<Button>()->onClick.AddListener([&] { ++n.below; });
    auto* top = Find("Canvas/Top")->GetComponent<Button>();
    top->onClick.AddListener([&] { ++n.top; });

    Click({400, 640});  // both cover this point; the label is the top hit and belongs to "Top"
    EXPECT_EQ(n.top, 1);
    EXPECT_EQ(n.below, 0);
    Click({280, 640});  // only "Below" here
    EXPECT_EQ(n.below, 1);

    // A control on top that is not interactable swallows the click.
    top->interactable = false;
    Click({400, 640});
    EXPECT_EQ(n.top, 1);
    EXPECT_EQ(n.below, 1);
    // A graphic that takes no hits lets it through.
    top->interactable = true;
    Find("Canvas/Top")->GetComponent<Image>()->raycastTarget = false;
    Find("Canvas/Top/Text")->GetComponent<Text>()->raycastTarget = false;
    Click({400, 640});
    EXPECT_EQ(n.below, 2);
    EXPECT_EQ(n.top, 1);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnTheSameControl) {
    Build(kTwoButtons);
    int clicks = 0;
    auto* top = Find("Canvas/Top")->GetComponent<Button>();
    top->onClick.AddListener([&] { ++clicks; });
    Input::PointerDown({400, 640});
    Tick();
    EXPECT_EQ(top->state(), SelectionState::Pressed);
    Input::PointerUp({700, 100});  // released off the button
    Tick();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(top->state(), SelectionState::Normal);
    // Down and up within one frame still click.
    Input::PointerDown({400, 640});
    Input::PointerUp({400, 640});
    Tick();
    EXPECT_EQ(clicks, 1);
    // Hidden or disabled objects take no hits.
    Find("Canvas/Top")->SetActive(false);
    Click({400, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverUiAndCanvasOrder) {
    Build(kTwoButtons);
    GameObject* alerts = Build(R"({"name": "Alerts", "components": [{"type": "Canvas", "sortingOrder": 5}],
        "children": [{"name": "Backdrop", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
          "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image", "color": "#00000080"}]}]})");
    // The alert layer was built last but a lower sorting order would put it under.
    alerts->GetComponent<Canvas>()->sortingOrder = -1;
    Input::PointerMove({400, 640});
    Tick();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_EQ(EventSystem::RaycastTop({400, 640})->name, "Text");
    alerts->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(EventSystem::RaycastTop({400, 640})->name, "Backdrop");
    int clicks = 0;
    Find("Canvas/Top")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Click({400, 640});
    EXPECT_EQ(clicks, 0);  // the backdrop blocks what lies below
    alerts->SetActive(false);
    Input::PointerMove({10, 10});
    Tick();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, LayoutCallsRunOnClickAndSurviveRemoveAllListeners) {
    Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Status", "components": [{"type": "Text", "text": "等待"}]},
        {"name": "Panel", "active": false},
        {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "../Status", "call": "SetText", "arg": "已点击"},
                                          {"target": "/Canvas/Panel", "call": "SetActive", "arg": true}]}]}]})");
    auto* b = Find("Canvas/B")->GetComponent<Button>();
    b->onClick.RemoveAllListeners();
    Click({360, 640});
    EXPECT_EQ(Find("Canvas/Status")->GetComponent<Text>()->text, "已点击");
    EXPECT_TRUE(Find("Canvas/Panel")->activeSelf());
}

TEST_F(EventSystemTest, TheWindowHighlightsTheControlUnderTheMouse) {
    Build(kTwoButtons);
    auto* top = Find("Canvas/Top")->GetComponent<Button>();
    auto* below = Find("Canvas/Below")->GetComponent<Button>();
    top->highlightedColor = Color(0.5f, 0.5f, 0.5f, 1);
    Tick();
    // Headless: the pointer's position changes no look.
    Input::PointerMove({400, 640});
    Tick();
    EXPECT_EQ(top->state(), SelectionState::Normal);

    EventSystem::hover = true;
    Input::PointerMove({401, 640});
    Tick();
    EXPECT_EQ(top->state(), SelectionState::Highlighted);
    EXPECT_EQ(below->state(), SelectionState::Normal);
    EXPECT_FLOAT_EQ(Find("Canvas/Top")->GetComponent<Image>()->tint.r, 0.5f);
    Input::PointerDown({401, 640});
    Tick();
    EXPECT_EQ(top->state(), SelectionState::Pressed);
    Input::PointerUp({401, 640});
    Input::PointerMove({280, 640});  // over "Below" only
    Tick();
    EXPECT_EQ(top->state(), SelectionState::Normal);
    EXPECT_EQ(below->state(), SelectionState::Highlighted);
    EventSystem::pointerInWindow = false;  // the mouse left the window
    Tick();
    EXPECT_EQ(below->state(), SelectionState::Normal);
    EventSystem::pointerInWindow = true;
    below->interactable = false;
    Tick();
    EXPECT_EQ(below->state(), SelectionState::Disabled);
    EventSystem::hover = false;
}
