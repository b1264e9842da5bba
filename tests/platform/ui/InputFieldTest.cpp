// Input fields: focus by click, typed text and backspace on UTF-8, the length limit, end of edit.
#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;
using InputFieldTest = UiFixture;

TEST_F(InputFieldTest, TypingGoesToTheFocusedField) {
    GameObject* canvas = Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Code", "components": [{"type": "RectTransform", "sizeDelta": [400, 80]}, {"type": "Image"},
           {"type": "InputField", "textComponent": "Text", "placeholder": "Hint", "characterLimit": 6}],
         "children": [{"name": "Text", "components": [{"type": "Text"}]},
                      {"name": "Hint", "components": [{"type": "Text", "text": "输入兑换码"}]}]}]})");
    auto* f = canvas->Find("Code")->GetComponent<InputField>();
    std::vector<std::string> ends;
    f->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    Input::TextInput("ignored");  // nothing focused yet
    Tick();
    EXPECT_EQ(f->text, "");
    Click({360, 640});
    EXPECT_TRUE(f->isFocused());
    EXPECT_TRUE(EventSystem::WantsTextInput());
    Input::TextInput("礼包");
    Input::TextInput("AB12345");  // the limit is 6 characters
    Tick();
    EXPECT_EQ(f->text, "礼包AB12");
    Input::Backspace();
    Input::Backspace();
    Input::Backspace();
    Tick();
    EXPECT_EQ(f->text, "礼包A");
    EXPECT_EQ(canvas->Find("Code/Text")->GetComponent<Text>()->text, "礼包A");
    EXPECT_FALSE(canvas->Find("Code/Hint")->activeSelf());
    // Enter ends the edit; so does a press elsewhere.
    Input::Submit();
    Tick();
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"礼包A"});
    Click({360, 640});
    Click({50, 50});
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}
