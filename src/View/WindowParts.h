// What the daily and new-world windows share: child lookups by path that tolerate a missing
// child, label, image and bar setters, the click sound and the short alerts.
#pragma once

#include <string>

#include "Configs/TextConfig.h"
#include "Datas/Enums.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace WindowParts {

platform::GameObject* Child(platform::GameObject* root, const std::string& path);
platform::Transform* TransformOf(platform::GameObject* root, const std::string& path);
platform::Text* TextOf(platform::GameObject* root, const std::string& path);
platform::Button* ButtonOf(platform::GameObject* root, const std::string& path);
void SetText(platform::GameObject* root, const std::string& path, const std::string& text);
void SetSprite(platform::GameObject* root, const std::string& path, const platform::SpritePtr& sprite);
void SetActive(platform::GameObject* root, const std::string& path, bool active);
// The slider at path, 0..1.
void SetBar(platform::GameObject* root, const std::string& path, float value);
void SetInteractable(platform::GameObject* root, const std::string& path, bool on);
void Play(AudioClipType type);
void Alert(TextType type);
void Alert(const std::string& text);

}  // namespace WindowParts
