/*
 * Loads sprites by name into one shared map, reading only the size from each file's header, and
 * not the pixels.
 */
#include "platform/ui/SpriteCache.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/engine/Layouts.h"

namespace platform {

// Built on first use, so it is ready even for calls made during static initialization.
static std::map<std::string, SpritePtr>& Cache() {
    static std::map<std::string, SpritePtr> m;
    return m;
}

// Width and height from the PNG header; 0 when the file is not a PNG.
static void ReadPngSize(const std::string& file, int& w, int& h) {
    // Zeroed first, so each early or failed exit reports 0.
    w = h = 0;
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return;
    unsigned char b[24];
    if (std::fread(b, 1, sizeof b, f) == sizeof b && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        auto be = [&](int o) {
            // PNG stores sizes with the high byte first: 0, 0, 1, 0 gives 256. The top byte is
            // widened to unsigned because shifting it as an int could reach the sign bit.
            return static_cast<int>((uint32_t(b[o]) << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]);
        };
        w = be(16);
        h = be(20);
    }
    std::fclose(f);
}

SpritePtr SpriteCache::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = Cache().find(name);
    if (it != Cache().end()) return it->second;
    std::string file = Resources::PathOf(name + ".png");
    SpritePtr sp;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        auto s = std::make_shared<Sprite>();
        s->path = file;
        s->name = name;
        ReadPngSize(file, s->width, s->height);
        sp = s;
    }
    // A miss is stored as nullptr too, so a file added later is not found until Clear.
    Cache()[name] = sp;
    return sp;
}

std::string SpriteCache::Remember(const SpritePtr& sprite) { return RememberAsset(Cache(), sprite); }

void SpriteCache::Clear() { Cache().clear(); }

}  // namespace platform
