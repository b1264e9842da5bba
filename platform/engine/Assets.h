// Loaded resources other than layouts: sprites (PNG images) and audio clips (WAV/OGG).
// They hold the file path; a backend decodes the data the first time it draws or plays one.
#pragma once

#include <memory>
#include <string>

namespace platform {

struct Sprite {
    std::string path;  // full file path
    std::string name;  // resource path it was loaded by, e.g. "Art/Items/7010001"
    int width = 0;
    int height = 0;
};

struct AudioClip {
    std::string path;
    std::string name;
};

using SpritePtr = std::shared_ptr<const Sprite>;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
