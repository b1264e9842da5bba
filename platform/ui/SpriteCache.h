// Sprites by resource name ("Art/Common/GC" -> resources/Art/Common/GC.png), loaded once;
// nullptr for a missing file. Layouts name sprites this way.
#pragma once

#include <string>

#include "platform/engine/Assets.h"

namespace platform {

class SpriteCache {
public:
    static SpritePtr Load(const std::string& name);
    // Makes a sprite loaded elsewhere findable again (copies of an Image find it); the key to
    // Load it by: its name, or a made-up key for a sprite without one.
    static std::string Remember(const SpritePtr& sprite);
    static void Clear();
};

}  // namespace platform
