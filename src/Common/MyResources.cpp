// Resources by path under platform::Resources::root: PNG sprites, WAV/OGG clips, layout
// templates and scenes. Anything missing or of the wrong kind loads as null.
#include "Common/MyResources.h"

#include <cstdio>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Files.h"

namespace {

// The first bytes of a file; fewer when it is shorter or cannot be read.
std::string ReadHead(const std::string& path, size_t n) {
    std::string head(n, '\0');
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    size_t got = std::fread(head.data(), 1, n, f);
    std::fclose(f);
    head.resize(got);
    return head;
}

uint32_t BigEndian32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}

}  // namespace

platform::SpritePtr MyResources::LoadSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string file = platform::Resources::PathOf(path + ".png");
    if (!platform::Files::IsRegularFile(file)) return nullptr;
    // A PNG starts with its signature and the IHDR chunk holding width and height.
    std::string head = ReadHead(file, 24);
    if (head.size() < 24 || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || head.compare(12, 4, "IHDR") != 0)
        return nullptr;
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->path = file;
    sprite->name = path;
    sprite->width = static_cast<int>(BigEndian32(head, 16));
    sprite->height = static_cast<int>(BigEndian32(head, 20));
    return sprite;
}

platform::AudioClipPtr MyResources::LoadAudioClip(const std::string& path) {
    if (path.empty()) return nullptr;
    for (const char* ext : {".wav", ".ogg"}) {
        std::string file = platform::Resources::PathOf(path + ext);
        if (!platform::Files::IsRegularFile(file)) continue;
        std::string head = ReadHead(file, 12);
        bool wav = head.size() >= 12 && head.compare(0, 4, "RIFF") == 0 && head.compare(8, 4, "WAVE") == 0;
        bool ogg = head.size() >= 4 && head.compare(0, 4, "OggS") == 0;
        if (!wav && !ogg) continue;
        auto clip = std::make_shared<platform::AudioClip>();
        clip->path = file;
        clip->name = path;
        return clip;
    }
    return nullptr;
}

platform::Template MyResources::LoadPrefabs(const std::string& path) {
    return platform::Layouts::LoadTemplate(path);
}

void MyResources::LoadScene(const std::string& name) { platform::Engine::Get().LoadScene(name); }

platform::Transform* MyResources::GetTransformFind(platform::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (platform::Transform* child = parent->Find(name.c_str())) return child;
    platform::Template tpl = LoadPrefabs("Prefabs/UIControl/" + name);
    if (!tpl.tree) return nullptr;
    // The template is set inactive first, so the copy starts inactive and wakes when opened.
    tpl.active = false;
    platform::GameObject* copy = platform::Instantiate(tpl, parent->gameObject());
    return copy ? copy->transform() : nullptr;
}
