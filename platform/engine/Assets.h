// Loaded resources other than layouts: sprites (PNG images) and audio clips (WAV/OGG).
// They hold the file path; a backend decodes the data the first time it draws or plays one.
#pragma once

#include <cstdio>
#include <map>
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

// Makes an asset loaded elsewhere findable in cache and gives its key: its name, or a made-up
// "#address" key when it has none. An entry that already holds an asset is kept; null gives "".
template <class Ptr>
std::string RememberAsset(std::map<std::string, Ptr>& cache, const Ptr& asset) {
    if (!asset) return "";
    std::string key = asset->name;
    if (key.empty()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "#%p", static_cast<const void*>(asset.get()));
        key = buf;
    }
    auto it = cache.find(key);
    if (it == cache.end() || !it->second) cache[key] = asset;
    return key;
}

}  // namespace platform
