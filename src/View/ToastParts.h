// What the two reward toasts share: the label and image setters by child path, the tap that
// removes a toast, and the count-down on its button.
#pragma once

#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"

namespace ToastParts {

// The text of the label at path under root; nothing when it is missing.
void SetText(platform::GameObject* root, const char* path, const std::string& text);
void SetSprite(platform::GameObject* root, const char* path, const platform::SpritePtr& sprite);
// A tap on "View/Buttons/Button" removes the toast that frame, with the button sound.
void BindClose(platform::GameObject* toast);
// "确认 3s", "确认 2s", "确认 1s" a second apart, then the toast goes.
platform::Routine CountDown(platform::GameObject* toast);

}  // namespace ToastParts
