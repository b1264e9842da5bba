// A one-line text entry: a click focuses it, typed text (SDL text input in the window) goes to
// the focused field, Backspace removes the last character, Enter or a click elsewhere ends the
// edit. Its text shows in the layout's "textComponent" label, the "placeholder" while empty.
#pragma once

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Text;

class InputField : public Selectable {
    VG_COMPONENT(InputField)
public:
    std::string text;
    int characterLimit = 0;  // characters (code points); 0 = none
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit (onEndEdit) when focused

    // Editing, as the keyboard does it.
    void AppendText(const std::string& utf8);
    void Backspace();

    void OnPointerClick() override;
    void LateUpdate() override;
    void OnDisable() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;
    std::string DebugText() const override { return text; }

private:
    void Show();
    bool focused_ = false;
};

}  // namespace platform
