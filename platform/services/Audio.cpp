/*
 * Keeps the current mixer pointer, the voice counter and two caches, one of clips by resource name
 * and one of lengths by file path. LoadClip only finds the file and records its path; ClipLength
 * opens it later, on the first request for its length. The shared state has no lock.
 */
#include "platform/services/Audio.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/engine/Layouts.h"

namespace platform {

namespace {

// Not owned: whoever sets a backend must set null before destroying it.
Audio::Backend* g_backend = nullptr;
int g_voices = 0;

std::map<std::string, AudioClipPtr>& Clips() {
    static std::map<std::string, AudioClipPtr> m;
    return m;
}

std::map<std::string, double>& Lengths() {
    static std::map<std::string, double> m;
    return m;
}

// Little-endian: 44 AC 00 00 gives 44100. The top byte is widened first, since shifting it as an
// int could reach the sign bit.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Length of a RIFF/WAVE file from its fmt and data chunks; negative when unreadable.
double WavLength(const std::string& file) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return -1;
    unsigned char head[12];
    double out = -1;
    uint32_t byteRate = 0;
    if (std::fread(head, 1, 12, f) == 12 && std::memcmp(head, "RIFF", 4) == 0 &&
        std::memcmp(head + 8, "WAVE", 4) == 0) {
        unsigned char ch[8];
        while (std::fread(ch, 1, 8, f) == 8) {
            uint32_t size = Le32(ch + 4);
            if (std::memcmp(ch, "fmt ", 4) == 0 && size >= 16) {
                unsigned char fmt[16];
                if (std::fread(fmt, 1, 16, f) != 16) break;
                byteRate = Le32(fmt + 8);
                // Skips what is left of the chunk, plus the pad byte that follows an odd size.
                if (std::fseek(f, static_cast<long>(size - 16 + (size & 1)), SEEK_CUR) != 0) break;
            } else if (std::memcmp(ch, "data", 4) == 0) {
                // Needs the fmt chunk to come first. 352800 bytes at 176400 bytes per second last
                // 2 s.
                if (byteRate > 0) out = static_cast<double>(size) / byteRate;
                break;
            } else if (std::fseek(f, static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) {
                break;
            }
        }
    }
    std::fclose(f);
    return out;
}

}  // namespace

void Audio::SetBackend(Backend* b) { g_backend = b; }
Audio::Backend* Audio::backend() { return g_backend; }
int Audio::NewVoice() { return g_voices++; }

AudioClipPtr Audio::LoadClip(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = Clips().find(name);
    if (it != Clips().end()) return it->second;
    AudioClipPtr clip;
    for (const char* ext : {".wav", ".ogg"}) {
        std::string file = Resources::PathOf(name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            auto c = std::make_shared<AudioClip>();
            c->path = file;
            c->name = name;
            clip = c;
            break;
        }
    }
    // Misses are stored as null too, so a file added later under this name is not noticed.
    Clips()[name] = clip;
    return clip;
}

std::string Audio::Remember(const AudioClipPtr& clip) { return RememberAsset(Clips(), clip); }

double Audio::ClipLength(const AudioClip& clip) {
    auto it = Lengths().find(clip.path);
    if (it != Lengths().end()) return it->second;
    double len = WavLength(clip.path);
    // Files without a RIFF header, such as .ogg, end up here; the assumed length is cached like a
    // real one.
    if (len < 0) len = 1.0;
    Lengths()[clip.path] = len;
    return len;
}

}  // namespace platform
