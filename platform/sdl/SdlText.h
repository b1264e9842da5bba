// Text for the window: fonts by pixel size (SDL2_ttf), line layout with wrapping, alignment and
// rich-text runs, and a texture per label kept until something it shows changes, so unchanged
// labels cost one comparison a frame.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/ui/DrawList.h"
#include "platform/ui/TextBlock.h"

namespace platform {

// A laid-out label: its texture and where it sits in the label's box (pixels, y downward).
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float x = 0, y = 0;
};

class SdlText {
public:
    explicit SdlText(SDL_Renderer* r) : renderer_(r) {}
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // The label's image for a box of boxW x boxH text units at `scale` pixels per unit.
    const TextImage* Get(const DrawCmd& cmd, float scale);
    // Frees the images not used for a while.
    void EndFrame();
    void Clear();
    size_t cachedCount() const { return cache_.size(); }
    int renders() const { return renders_; }

private:
    TTF_Font* Font(int px, bool bold);
    // The font for glyphs the main font lacks (symbols such as ◄ ►); nullptr when there is none.
    TTF_Font* Fallback(int px, bool bold);
    static TTF_Font* PickFont(uint32_t cp, TTF_Font* main, TTF_Font* fallback);
    static uint32_t NextCodepoint(const std::string& s, size_t& i);
    struct Entry {
        TextBlock block;
        Uint8 r = 0, g = 0, b = 0;
        float boxW = 0, boxH = 0, scale = 0;
        TextImage image;
        long lastUsed = 0;
    };
    void Render(const DrawCmd& cmd, float scale, Entry& e);
    SDL_Renderer* renderer_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::pair<int, bool>, TTF_Font*> fallbacks_;
    std::unordered_map<const void*, Entry> cache_;
    long frame_ = 0;
    int renders_ = 0;
    bool fontFailed_ = false;
};

}  // namespace platform
