// Control wiring: a binding replaces earlier listeners, the sound plays before the handler,
// Empty plays none, a null handler does nothing, toggles act only when turned on.
#include <vector>

#include "Common/ToolsListener.h"
#include "ControlsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

using platform::Button;
using platform::Toggle;
using ToolsListenerTest = ControlsFixture;

namespace {

const char* kButton = R"({"name": "ButtonX", "components": [{"type": "Button"}]})";

}  // namespace

// The handler itself looks at the sound channels, which is how the order can be seen: had it run
// before the sound, it would have counted 0 playing.
TEST_F(ToolsListenerTest, BindingAgainReplacesTheListenerAndTheSoundComesFirst) {
    MakeSoundPlayer();
    platform::GameObject* obj = Build(kButton);
    auto* b = obj->GetComponent<Button>();
    std::vector<std::string> calls;
    ToolsListener::OnClickAddListener(
        obj->transform(), [&] { calls.push_back("first"); }, AudioClipType::DefaultButton);
    ToolsListener::OnClickAddListener(
        obj->transform(),
        [&] {
            std::string clip;
            calls.push_back("second, sounds " + std::to_string(EffectsPlaying(&clip)) + " " + clip);
        },
        AudioClipType::DefaultButton);
    // One listener, not two, so a view that binds its buttons each time it opens does not act
    // several times per click.
    EXPECT_EQ(b->onClick.GetListenerCount(), 1);
    b->OnPointerClick();
    EXPECT_EQ(calls, std::vector<std::string>{"second, sounds 1 Sounds/DefaultButton"});
    EXPECT_EQ(EffectsPlaying(), 1);
}

TEST_F(ToolsListenerTest, EmptySoundNullHandlerAndNoSoundPlayer) {
    MakeSoundPlayer();
    platform::GameObject* obj = Build(kButton);
    auto* b = obj->GetComponent<Button>();
    int calls = 0;
    ToolsListener::OnClickAddListener(
        obj->transform(), [&] { ++calls; }, AudioClipType::Empty);
    b->OnPointerClick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(EffectsPlaying(), 0);
    // An empty handler replaces the counting one, and the click then does nothing at all, though a
    // sound was named.
    ToolsListener::OnClickAddListener(obj->transform(), _MyDelegateFun(), AudioClipType::DefaultButton);
    b->OnPointerClick();
    EXPECT_EQ(EffectsPlaying(), 0);  // not even the sound
    // Without the sound player the handler still runs.
    platform::Engine::Get().Destroy(AudioSourceControl::Instance->gameObject());
    // A frame lets the destruction finish before the instance is checked for null.
    Tick();
    ASSERT_EQ(AudioSourceControl::Instance, nullptr);
    ToolsListener::OnClickAddListener(
        obj->transform(), [&] { ++calls; }, AudioClipType::DefaultButton);
    b->OnPointerClick();
    EXPECT_EQ(calls, 2);
}

TEST_F(ToolsListenerTest, BoundValuesAndTheButtonsEnabledByTheirBinding) {
    platform::GameObject* obj = Build(kButton);
    auto* b = obj->GetComponent<Button>();
    std::vector<int> got;
    // Disabled before each numeric binding, so that an enabled button afterwards can only be the
    // binding's doing.
    b->SetEnabled(false);
    ToolsListener::OnClickAddListener(
        obj->transform(), [&](ViewType v) { got.push_back(static_cast<int>(v)); }, ViewType::TC10003View,
        AudioClipType::Empty);
    EXPECT_FALSE(b->enabled());  // the view binding leaves the component as it is
    // Invoke calls the listeners directly, so the value arrives although the button is still
    // disabled.
    b->onClick.Invoke();
    ToolsListener::OnClickAddListener(
        obj->transform(), [&](int v) { got.push_back(v); }, 7010001, AudioClipType::Empty);
    EXPECT_TRUE(b->enabled());
    b->OnPointerClick();
    b->SetEnabled(false);
    // Both values are folded into one number to check their order: 3 * 100 + 4 = 304, where
    // swapped arguments would give 403.
    ToolsListener::OnClickAddListener(
        obj->transform(), [&](int x, int y) { got.push_back(x * 100 + y); }, 3, 4, AudioClipType::Empty);
    EXPECT_TRUE(b->enabled());
    b->OnPointerClick();
    EXPECT_EQ(got, (std::vector<int>{static_cast<int>(ViewType::TC10003View), 7010001, 304}));
    // A transform without a button, or none at all.
    platform::GameObject* plain = Build(R"({"name": "Plain"})");
    EXPECT_EQ(ToolsListener::OnClickAddListener(plain->transform()), nullptr);
    EXPECT_EQ(ToolsListener::OnClickAddListener(nullptr), nullptr);
    // Binding to an object without a button must pass quietly.
    ToolsListener::OnClickAddListener(
        plain->transform(), [&] { got.push_back(0); }, AudioClipType::Empty);
    // Returns the button it cleared, so a caller can go on using it.
    EXPECT_EQ(ToolsListener::OnRemoveAllListeners(obj->transform()), b);
    EXPECT_EQ(b->onClick.GetListenerCount(), 0);
}

TEST_F(ToolsListenerTest, TogglesActOnlyWhenTurnedOn) {
    MakeSoundPlayer();
    platform::GameObject* obj = Build(R"({"name": "RadioButton1", "components": [{"type": "Toggle"}]})");
    auto* t = obj->GetComponent<Toggle>();
    std::vector<int> got;
    // The two handlers push different numbers for the same value: 1 from this one, 10 from the
    // next. Only 10 may arrive, which shows the first was replaced.
    ToolsListener::OnClickToggleAddListener(
        obj->transform(), [&](int v) { got.push_back(v); }, 1, AudioClipType::DefaultButton);
    ToolsListener::OnClickToggleAddListener(
        obj->transform(), [&](int v) { got.push_back(v * 10); }, 1, AudioClipType::DefaultButton);
    t->SetIsOn(true);
    EXPECT_EQ(got, std::vector<int>{10});
    EXPECT_EQ(EffectsPlaying(), 1);
    // 50 frames at 1/45 s are about 1.1 s, longer than the 1 s clip, so a sound heard after this
    // would come from turning the toggle off.
    Tick(50);  // the click sound has ended
    t->SetIsOn(false);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(EffectsPlaying(), 0);
    // Starts at a different view, so the check below cannot pass unless the handler ran.
    ViewType opened = ViewType::ButtonBG;
    ToolsListener::OnClickToggleAddListener(
        obj->transform(), [&](ViewType v) { opened = v; }, ViewType::HeroView, AudioClipType::DefaultButton);
    // The toggle was turned off above, so this is a real change and the listeners are called.
    t->SetIsOn(true);
    EXPECT_EQ(opened, ViewType::HeroView);
    // The view binding also replaced the one that took a number; the kinds do not pile up.
    EXPECT_EQ(t->onValueChanged.GetListenerCount(), 1);
    // Without a handler the call only clears the listeners and returns the toggle.
    EXPECT_EQ(ToolsListener::OnClickToggleAddListener(obj->transform()), t);
    EXPECT_EQ(t->onValueChanged.GetListenerCount(), 0);
}
