/*
 * Turns a DrawList into SDL geometry. Draw paints the bars and the background, then walks the
 * commands in list order, so later ones cover earlier ones, and sets the clip before passing each
 * to Quad or TextQuad. Both place their corners through the same ScreenMap, which SdlBackend also
 * uses in reverse for pointer positions. Sprite textures are cached by path until the renderer
 * object is destroyed.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Screen.h"

namespace platform {

// Logical y runs up from the bottom edge while pixel y runs down from the top, hence the flip.
SDL_FPoint ScreenMap::ToPixel(Vector2 p) const {
    return {offX + p.x * scale, offY + (static_cast<float>(Screen::height) - p.y) * scale};
}

SDL_Rect ScreenMap::CanvasRect() const {
    return {static_cast<int>(std::lround(offX)), static_cast<int>(std::lround(offY)),
            static_cast<int>(std::lround(Screen::width * scale)),
            static_cast<int>(std::lround(Screen::height * scale))};
}

// The tighter side sets the scale and the spare room is split evenly: 1000x1280 pixels give scale
// 1, offX 140 and offY 0.
ScreenMap ScreenMap::Fit(int w, int h) {
    ScreenMap m;
    m.scale = std::min(static_cast<float>(w) / Screen::width, static_cast<float>(h) / Screen::height);
    // A target of zero size would give scale 0, and ToLogical divides by it.
    if (m.scale <= 0) m.scale = 1;
    m.offX = (static_cast<float>(w) - Screen::width * m.scale) * 0.5f;
    m.offY = (static_cast<float>(h) - Screen::height * m.scale) * 0.5f;
    return m;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, t] : sprites_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite* s) {
    auto it = sprites_.find(s->path);
    if (it != sprites_.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(renderer_, s->path.c_str());
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A failed load is kept as null, so a missing file is not tried again every frame.
    sprites_[s->path] = t;
    return t;
}

static SDL_Color ToSdl(const Color& c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void SdlRenderer::Quad(const DrawCmd& c, const ScreenMap& map) {
    SDL_Texture* tex = c.sprite ? SpriteTexture(c.sprite) : nullptr;
    SDL_Color col = ToSdl(c.color);
    // Corners: lower-left, upper-left, upper-right, lower-right; texture v runs downward.
    float u0 = c.flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    SDL_FPoint uv[4] = {{u0, 1}, {u0, 0}, {u1, 0}, {u1, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {map.ToPixel(c.corners[i]), col, uv[i]};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    // With a null texture SDL fills the quad with the plain colour, using the blend mode set in
    // Draw.
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void SdlRenderer::TextQuad(const DrawCmd& c, const ScreenMap& map) {
    if (c.boxSize.x <= 0) return;
    Vector2 ul = c.corners[1], ur = c.corners[2], ll = c.corners[0];
    Vector2 ex = (ur - ul) * (1.0f / c.boxSize.x);
    // ex and ey are the steps for one text unit along and down the box, so rotation carries over.
    // A box without height has no left edge to measure; ey is then ex turned a quarter downward.
    Vector2 ey = c.boxSize.y > 0 ? (ll - ul) * (1.0f / c.boxSize.y) : Vector2{ex.y, -ex.x};
    float unit = std::hypot(ex.x, ex.y);  // logical points per text unit
    if (unit <= 0) return;
    // A box 200 units wide drawn across 100 points has unit 0.5; at map scale 2 the text is
    // requested at 1 pixel per unit.
    float scale = unit * map.scale;  // pixels per text unit
    const TextImage* img = text_.Get(c, scale);
    if (!img) return;
    float x0 = img->x / scale, y0 = img->y / scale;
    float x1 = (img->x + img->width) / scale, y1 = (img->y + img->height) / scale;
    auto at = [&](float u, float w) { return ul + ex * u + ey * w; };
    Vector2 pts[4] = {at(x0, y1), at(x0, y0), at(x1, y0), at(x1, y1)};
    // White leaves the image's own colours unchanged; only the command's alpha is applied here.
    SDL_Color col{255, 255, 255, static_cast<Uint8>(std::lround(std::clamp(c.color.a, 0.0f, 1.0f) * 255))};
    SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {map.ToPixel(pts[i]), col, uv[i]};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, img->texture, v, 4, idx, 6);
}

void SdlRenderer::Draw(const DrawList& list, const ScreenMap& map, Color background) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The clip left by the previous call would otherwise cut the background fill.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect canvas = map.CanvasRect();
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &canvas);
    SDL_RenderSetClipRect(renderer_, &canvas);
    // True while a command's own clip is set, so the next unclipped command knows to restore the
    // canvas clip.
    bool clipped = false;
    for (const DrawCmd& c : list.cmds) {
        if (c.clipped || clipped) {
            SDL_Rect r = canvas;
            if (c.clipped) {
                SDL_FPoint a = map.ToPixel({c.clip.xMin(), c.clip.yMax()});
                SDL_FPoint b = map.ToPixel({c.clip.xMax(), c.clip.yMin()});
                SDL_Rect cr{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                            static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
                // Nothing would be visible, so the command is skipped; the SDL clip and the flag
                // both keep their old state and still agree.
                if (!SDL_IntersectRect(&cr, &canvas, &r)) continue;
            }
            SDL_RenderSetClipRect(renderer_, &r);
            clipped = c.clipped;
        }
        if (c.kind == DrawCmd::Kind::Quad)
            Quad(c, map);
        else
            TextQuad(c, map);
    }
    text_.EndFrame();
}

}  // namespace platform
