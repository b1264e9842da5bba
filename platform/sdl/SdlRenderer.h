// Draws a frame's draw list with an SDL renderer: quads through SDL_RenderGeometry (so rotated
// rects work), sprites as textures loaded once, texts through SdlText, clips as clip rects.
#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>

#include "platform/sdl/SdlText.h"
#include "platform/ui/DrawList.h"

namespace platform {

// Logical screen (y upward) to output pixels (y downward), letterboxed.
struct ScreenMap {
    float scale = 1;
    float offX = 0, offY = 0;
    SDL_FPoint ToPixel(Vector2 p) const;
    SDL_Rect CanvasRect() const;
    // Centred fit of the logical screen into an output of w x h pixels.
    static ScreenMap Fit(int w, int h);
};

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* r) : renderer_(r), text_(r) {}
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const DrawList& list, const ScreenMap& map, Color background);
    SdlText& text() { return text_; }

private:
    SDL_Texture* SpriteTexture(const Sprite* s);
    void Quad(const DrawCmd& c, const ScreenMap& map);
    void TextQuad(const DrawCmd& c, const ScreenMap& map);
    SDL_Renderer* renderer_;
    SdlText text_;
    std::unordered_map<std::string, SDL_Texture*> sprites_;
};

}  // namespace platform
