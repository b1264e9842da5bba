/*
 * Keeps one editable string and passes each edit on: typed text or a Backspace changes text, Show
 * copies it to the label, then onValueChanged fires. Focus is recorded both in focused_ and in
 * EventSystem, and activating or deactivating the field updates the two together. LateUpdate runs
 * Show again, so a text assigned directly by code also reaches the label and the placeholder.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace platform {

VG_REGISTER_COMPONENT(InputField);

static size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    EventSystem::SetFocus(this);
    focused_ = true;
}

// focused_ is cleared before any call out, so a nested call from SetFocus or an onEndEdit handler
// returns at once and the edit ends only once.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (EventSystem::focused() == this) EventSystem::SetFocus(nullptr);
    onEndEdit.Invoke(text);
}

// The limit counts code points, not bytes. With characterLimit 3 and text "ab", adding "cde" takes
// c (2 < 3), stops at d (3 >= 3) and leaves "abc". If nothing is left to add, no event fires.
void InputField::AppendText(const std::string& utf8) {
    std::string add;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A stray byte counts as
        // one, and substr stops at the end of the string if a sequence is cut short.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (c == '\n' || c == '\r' || c == '\t') {
            ++i;
            continue;
        }
        if (characterLimit > 0 && CodePoints(text) + CodePoints(add) >= static_cast<size_t>(characterLimit))
            break;
        add += utf8.substr(i, len);
        i += len;
    }
    if (add.empty()) return;
    text += add;
    Show();
    onValueChanged.Invoke(text);
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a whole character goes: "aé" has 3
    // bytes, i moves from 2 to 1 and "a" remains.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
    Show();
    onValueChanged.Invoke(text);
}

void InputField::OnPointerClick() { ActivateInputField(); }

void InputField::Show() {
    if (Text* t = Ref<Text>("textComponent")) {
        // With rich text off, a typed tag such as <b> shows as typed.
        t->supportRichText = false;
        if (t->text != text) t->text = text;
    }
    if (GameObject* ph = RefObject("placeholder")) {
        bool empty = text.empty();
        if (ph->activeSelf() != empty) ph->SetActive(empty);
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A field disabled during an edit still ends it, so onEndEdit fires with the text so far.
    DeactivateInputField();
}

void InputField::ReadLayout(const nlohmann::json& p) {
    ReadSelectable(p);
    if (auto it = p.find("text"); it != p.end() && it->is_string()) text = it->get<std::string>();
    characterLimit = p.value("characterLimit", characterLimit);
}

nlohmann::json InputField::WriteLayout() const {
    nlohmann::json j;
    WriteSelectable(j);
    j["text"] = text;
    j["characterLimit"] = characterLimit;
    return j;
}

void InputField::DescribeLayout(LayoutSchema& s) const {
    DescribeSelectable(s);
    s.String("text").Int("characterLimit").Ref<Text>("textComponent").Ref("placeholder");
}

}  // namespace platform
