/*
 * Finds a window's child by path and changes one thing on it, or does nothing when the root, the
 * child or the component is missing. The setters build on Child, TextOf and ButtonOf, which return
 * null in those cases, so callers need no checks of their own. Play and Alert likewise do nothing
 * while their control does not exist.
 */
#include "View/WindowParts.h"

#include "Controls/AudioSourceControl.h"
#include "Controls/TipsControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace WindowParts {

platform::GameObject* Child(platform::GameObject* root, const std::string& path) {
    // A null root passes through as null, so lookups can be chained without a test in between.
    return root ? root->Find(path) : nullptr;
}

platform::Transform* TransformOf(platform::GameObject* root, const std::string& path) {
    platform::GameObject* o = Child(root, path);
    return o ? o->transform() : nullptr;
}

platform::Text* TextOf(platform::GameObject* root, const std::string& path) {
    platform::GameObject* o = Child(root, path);
    return o ? o->GetComponent<platform::Text>() : nullptr;
}

platform::Button* ButtonOf(platform::GameObject* root, const std::string& path) {
    // Null means either no child or a child without a Button; callers cannot tell which.
    platform::GameObject* o = Child(root, path);
    return o ? o->GetComponent<platform::Button>() : nullptr;
}

void SetText(platform::GameObject* root, const std::string& path, const std::string& text) {
    if (platform::Text* t = TextOf(root, path)) t->text = text;
}

void SetSprite(platform::GameObject* root, const std::string& path, const platform::SpritePtr& sprite) {
    platform::GameObject* o = Child(root, path);
    if (auto* img = o ? o->GetComponent<platform::Image>() : nullptr) img->sprite = sprite;
}

void SetActive(platform::GameObject* root, const std::string& path, bool active) {
    if (platform::GameObject* o = Child(root, path)) o->SetActive(active);
}

void SetBar(platform::GameObject* root, const std::string& path, float value) {
    platform::GameObject* o = Child(root, path);
    // Sets the value without raising the slider's change event, so refreshing a bar does not run
    // the code that answers a player's drag.
    if (auto* s = o ? o->GetComponent<platform::Slider>() : nullptr) s->SetValueWithoutNotify(value);
}

void SetInteractable(platform::GameObject* root, const std::string& path, bool on) {
    if (platform::Button* b = ButtonOf(root, path)) b->interactable = on;
}

void Play(AudioClipType type) {
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->Play(type);
}

void Alert(TextType type) {
    // The same 1.5 is passed by the overload for plain strings; change both together to keep the
    // alerts alike.
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(type, 1.5f);
}

void Alert(const std::string& text) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(text, 1.5f);
}

}  // namespace WindowParts
