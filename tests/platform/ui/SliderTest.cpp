// Sliders: value range, notifications, pointer presses, and the percent a value reads back as.
#include "UiFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

using namespace platform;
using SliderTest = UiFixture;

TEST(SliderPercent, EveryPercentSurvivesTheRoundTrip) {
    // A volume kept in percent is shown as p / 100 and read back from the slider's float.
    for (int p = 0; p <= 100; ++p) EXPECT_EQ(Slider::ToPercent(static_cast<float>(p) / 100.0f), p) << p;
    // Cutting toward zero, as a plain cast does, loses one on some values.
    EXPECT_EQ(static_cast<int>(0.53f * 100.0f), 52);
    EXPECT_EQ(Slider::ToPercent(0.53f), 53);
}

TEST_F(SliderTest, SliderClampsNotifiesAndFollowsThePointer) {
    GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Slider", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]}, {"type": "Image"},
           {"type": "Slider", "fillRect": "Fill Area/Fill"}],
         "children": [{"name": "Fill Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
              "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
           "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
              "anchorMax": [0, 1], "sizeDelta": [0, 0]}]}]}]}]})");
    auto* s = canvas->Find("Slider")->GetComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(0.5f);
    s->SetValue(0.5f);  // unchanged: no report
    s->SetValue(3);
    s->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(canvas->Find("Slider/Fill Area/Fill")->GetComponent<RectTransform>()->anchorMax.x, 0.25f);
    // A press at three quarters of the track (x 160..560) sets 0.75, a drag follows.
    Input::PointerDown({460, 640});
    Tick();
    EXPECT_FLOAT_EQ(s->value(), 0.75f);
    Input::PointerMove({260, 640});
    Tick();
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    Input::PointerUp({260, 640});
    Tick();
}
