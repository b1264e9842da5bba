// Small setters the list panels (items, codex, store, chests) share: a label, an image, a shown
// flag and a button found by child path under a row; each does nothing when the child is missing.
#pragma once

#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace RowParts {

inline platform::GameObject* Child(platform::GameObject* root, const char* path) {
    if (!root) return nullptr;
    return *path ? root->Find(path) : root;
}

inline void SetText(platform::GameObject* root, const char* path, const std::string& text) {
    platform::GameObject* o = Child(root, path);
    if (platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr) t->text = text;
}

inline void SetSprite(platform::GameObject* root, const char* path, const platform::SpritePtr& sprite) {
    platform::GameObject* o = Child(root, path);
    if (platform::Image* i = o ? o->GetComponent<platform::Image>() : nullptr) i->sprite = sprite;
}

inline void SetShown(platform::GameObject* root, const char* path, bool shown) {
    if (platform::GameObject* o = Child(root, path)) o->SetActive(shown);
}

inline platform::Button* ButtonAt(platform::GameObject* root, const char* path) {
    platform::GameObject* o = Child(root, path);
    return o ? o->GetComponent<platform::Button>() : nullptr;
}

inline void SetInteractable(platform::GameObject* root, const char* path, bool on) {
    if (platform::Button* b = ButtonAt(root, path)) b->interactable = on;
}

}  // namespace RowParts
