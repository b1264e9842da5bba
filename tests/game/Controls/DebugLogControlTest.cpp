// The developer log panel stays hidden and its three buttons do what they are wired to.
#include "../Common/ControlsFixture.h"
#include "Controls/DebugLogControl.h"

using DebugLogControlTest = ControlsFixture;

// Builds the panel from an inline layout and presses its buttons by invoking onClick, which works
// although the panel is inactive. The sound player has to exist first, because each press plays an
// effect and the last check counts them.
TEST_F(DebugLogControlTest, HiddenAndWired) {
    MakeSoundPlayer();
    // The m_ entries are paths from the panel's own object, so they must match the child names
    // below.
    platform::GameObject* o = Build(R"({"name": "DebugLog", "components": [{"type": "DebugLogControl",
        "m_Log": "View/Log", "m_View": "View", "m_ButtonX": "ButtonX", "m_Button": "Button",
        "m_ButtonClear": "View/ButtonClear"}], "children": [
        {"name": "View", "children": [{"name": "Log", "components": [{"type": "Text", "text": "行"}]},
                                      {"name": "ButtonClear", "components": [{"type": "Button"}]}]},
        {"name": "ButtonX", "components": [{"type": "Button"}]},
        {"name": "Button", "components": [{"type": "Button"}]}]})");
    DebugLogControl* d = DebugLogControl::Instance;
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->parent(), platform::Engine::Get().persistentRoot());
    // Shown again, it hides itself at once.
    o->SetActive(true);
    EXPECT_FALSE(o->activeSelf());
    d->m_ButtonX->onClick.Invoke();
    EXPECT_FALSE(d->m_View->activeSelf());
    d->m_Button->onClick.Invoke();
    EXPECT_TRUE(d->m_Flag);
    d->m_ButtonClear->onClick.Invoke();
    EXPECT_EQ(d->m_Log->text, "");
    // Three presses with no frame between them leave three effects still playing.
    EXPECT_EQ(EffectsPlaying(), 3);
}
