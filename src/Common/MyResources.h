// Loads art, sounds, templates and scenes by resource path or name.
#pragma once

#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Transform.h"

class MyResources {
public:
    MyResources() = delete;

    static platform::SpritePtr LoadSprite(const std::string& path);        // nullptr when missing
    static platform::AudioClipPtr LoadAudioClip(const std::string& path);  // nullptr when missing
    static platform::Template LoadPrefabs(const std::string& path);        // empty tree when missing
    static void LoadScene(const std::string& name);
    // The child name of parent, or a copy of the template "Prefabs/UIControl/" + name made its
    // child (inactive); nullptr when neither exists.
    static platform::Transform* GetTransformFind(platform::Transform* parent, const std::string& name);
};
