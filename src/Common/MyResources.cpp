#include "Common/MyResources.h"

// Placeholder loader: nothing is found yet.
platform::SpritePtr MyResources::LoadSprite(const std::string&) { return nullptr; }
platform::AudioClipPtr MyResources::LoadAudioClip(const std::string&) { return nullptr; }
platform::Template MyResources::LoadPrefabs(const std::string&) { return {}; }
void MyResources::LoadScene(const std::string&) {}
platform::Transform* MyResources::GetTransformFind(platform::Transform*, const std::string&) { return nullptr; }
