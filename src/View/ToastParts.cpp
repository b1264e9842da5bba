/*
 * Writes to a toast's children by path and removes the toast, either on a tap or at the end of a
 * count-down. Children are looked up again at each call and no state is kept between calls.
 */
#include "View/ToastParts.h"

#include "Common/ToolsListener.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ToastParts {

void SetText(platform::GameObject* root, const char* path, const std::string& text) {
    platform::GameObject* o = root ? root->Find(path) : nullptr;
    if (platform::Text* t = o ? o->GetComponent<platform::Text>() : nullptr) t->text = text;
}

void SetSprite(platform::GameObject* root, const char* path, const platform::SpritePtr& sprite) {
    platform::GameObject* o = root ? root->Find(path) : nullptr;
    if (platform::Image* i = o ? o->GetComponent<platform::Image>() : nullptr) i->sprite = sprite;
}

void BindClose(platform::GameObject* toast) {
    platform::GameObject* button = toast->Find("View/Buttons/Button");
    if (!button) return;
    // The click handler holds a handle instead of the raw pointer, so that a tap after the toast
    // is gone finds it empty and does nothing.
    platform::Handle<platform::GameObject> h(toast);
    ToolsListener::OnClickAddListener(
        button->transform(),
        [h] {
            if (h) platform::Destroy(h.get());
        },
        AudioClipType::DefaultButton);
}

platform::Routine CountDown(platform::GameObject* toast) {
    // The routine belongs to a component of the toast, so it ends with it.
    for (int s = 3; s >= 1; --s) {
        // The label is written before the wait, so each number stands for its full second.
        SetText(toast, "View/Buttons/Button/Text", "确认 " + std::to_string(s) + "s");
        co_await platform::Wait(1.0f);
    }
    platform::Destroy(toast);
}

}  // namespace ToastParts
