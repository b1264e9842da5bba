/*
 * Turns text draw commands into textures and keeps them for reuse. Get looks up an entry by the
 * address of the command's text block and calls Render only when the stored copy, colour, box or
 * scale differs. Render splits the text into runs, breaks them into lines, measures and places
 * them, then draws them onto one surface that becomes the texture. Fonts open on first use of a
 * size and weight and stay open until Clear. EndFrame advances the frame counter by which unused
 * entries are dropped.
 */
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace platform {

SdlText::~SdlText() { Clear(); }

// Also run by the destructor, so the renderer and SDL_ttf must still be up at that point. The maps
// are emptied, so a second call does nothing, and later calls open fonts and render labels afresh.
void SdlText::Clear() {
    for (auto& [k, e] : cache_)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    cache_.clear();
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    for (auto& [k, f] : fallbacks_)
        if (f) TTF_CloseFont(f);
    fallbacks_.clear();
}

// The path is not part of the key: a changed Text::fontPath reaches an already opened size only
// after Clear.
TTF_Font* SdlText::Font(int px, bool bold) {
    auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(Text::fontPath.c_str(), px, 0);
    if (!f && !fontFailed_) {
        std::fprintf(stderr, "font %s: %s\n", Text::fontPath.c_str(), TTF_GetError());
        fontFailed_ = true;
    }
    if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // A failed open is stored as null too, so the file is not tried again for every label at this
    // size.
    fonts_[key] = f;
    return f;
}

TTF_Font* SdlText::Fallback(int px, bool bold) {
    if (Text::fallbackFontPath.empty()) return nullptr;
    auto key = std::make_pair(px, bold);
    auto it = fallbacks_.find(key);
    if (it != fallbacks_.end()) return it->second;
    // A missing fallback only costs the glyphs the main font lacks: no message.
    TTF_Font* f = TTF_OpenFontIndex(Text::fallbackFontPath.c_str(), px, 0);
    if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fallbacks_[key] = f;
    return f;
}

// ASCII stays with the main font without any lookup. When neither font has the glyph, the main
// font is used as well.
TTF_Font* SdlText::PickFont(uint32_t cp, TTF_Font* main, TTF_Font* fallback) {
    if (fallback && cp > 0x7F && !TTF_GlyphIsProvided32(main, cp) && TTF_GlyphIsProvided32(fallback, cp))
        return fallback;
    return main;
}

// Decodes the UTF-8 sequence at i and moves i past it; i must be below s.size(). At least one byte
// is consumed whatever the input, so loops over a string end.
uint32_t SdlText::NextCodepoint(const std::string& s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the string counts as a single byte, which keeps the loop
    // below inside the string.
    if (i + n > s.size()) n = 1;
    // The mask strips the length bits of the lead byte. For E2 97 84, n is 3 and the mask 0x0F,
    // leaving 2; the two trailing bytes add 0x17 and 0x04, giving 0x25C4.
    uint32_t cp = n == 1 ? c : c & (0x7Fu >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    i += n;
    return cp;
}

// The pointer returned points into the cache entry, so it must not be kept past EndFrame or Clear.
// It is null when there is no text or nothing could be drawn.
const TextImage* SdlText::Get(const DrawCmd& cmd, float scale) {
    const TextBlock* b = cmd.text;
    if (!b) return nullptr;
    // Colours are compared as bytes, so a change too small to show causes no new render. Alpha is
    // left out of both the comparison and the texture.
    Uint8 r = static_cast<Uint8>(std::lround(std::clamp(cmd.color.r, 0.0f, 1.0f) * 255));
    Uint8 g = static_cast<Uint8>(std::lround(std::clamp(cmd.color.g, 0.0f, 1.0f) * 255));
    Uint8 bl = static_cast<Uint8>(std::lround(std::clamp(cmd.color.b, 0.0f, 1.0f) * 255));
    Entry& e = cache_[b];
    e.lastUsed = frame_;
    bool same = e.scale == scale && e.boxW == cmd.boxSize.x && e.boxH == cmd.boxSize.y && e.r == r &&
                e.g == g && e.b == bl && e.block.SameLayout(*b);
    if (!same) {
        // Stored before rendering, so a label that fails to render is not tried again until one of
        // these values changes.
        e.block = *b;
        e.r = r, e.g = g, e.b = bl;
        e.boxW = cmd.boxSize.x;
        e.boxH = cmd.boxSize.y;
        e.scale = scale;
        Render(cmd, scale, e);
    }
    return e.image.texture ? &e.image : nullptr;
}

void SdlText::Render(const DrawCmd& cmd, float scale, Entry& e) {
    ++renders_;
    // The old texture goes first; each early return below then leaves a null texture, which Get
    // reports as nullptr.
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    e.image = {};
    const TextBlock& b = e.block;
    int px = std::clamp(static_cast<int>(std::lround(b.fontSize * scale)), 1, 400);
    bool blockBold = b.fontStyle == FontStyle::Bold;
    TTF_Font* regular = Font(px, blockBold);
    // Opened even when no run is bold, because rich text may switch to it at any run.
    TTF_Font* bold = Font(px, true);
    if (!regular || !bold) return;
    SDL_Color base{e.r, e.g, e.b, 255};

    std::vector<TextRun> runs;
    if (b.supportRichText) {
        runs = RichText::Parse(b.text);
    } else {
        runs.push_back({b.text, false, {}, false});
    }
    float boxW = cmd.boxSize.x * scale;
    bool wrap = b.horizontalOverflow == HorizontalWrapMode::Wrap && boxW > 0;
    // Gives the line breaker the width of one glyph in the font it will be drawn with; a glyph
    // without metrics counts as half the font size.
    auto advance = [&](uint32_t cp, const TextRun& run) {
        bool isBold = run.bold || blockBold;
        int adv = 0;
        if (TTF_GlyphMetrics32(PickFont(cp, isBold ? bold : regular, Fallback(px, isBold)), cp, nullptr,
                               nullptr, nullptr, nullptr, &adv) != 0)
            adv = px / 2;
        return adv;
    };
    std::vector<TextLine> lines =
        TextLayout::Break(runs, wrap ? static_cast<int>(std::floor(boxW)) : 0, advance);

    int lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(regular) * b.lineSpacing)));
    int height = TTF_FontHeight(regular);
    float boxH = cmd.boxSize.y * scale;
    if (b.verticalOverflow == VerticalWrapMode::Truncate && boxH > 0) {
        // Counts the lines whose bottom edge lies within the box, with half a pixel of tolerance
        // for rounding. With height 20, skip 24 and a box of 68, the bottoms are 20, 44 and 68, so
        // three lines stay.
        size_t fit = 0;
        while (fit < lines.size() && static_cast<float>(fit * lineSkip + height) <= boxH + 0.5f) ++fit;
        lines.resize(fit);
    }
    if (lines.empty()) return;

    // Split each run where the main font lacks a glyph the fallback has, then measure the pieces as
    // they will be drawn (kerning included).
    struct Piece {
        std::string text;
        TTF_Font* font;
        // Points into lines, which must not be resized or reordered from here on.
        const TextRun* run;
        int width;
    };
    int maxLine = 0;
    std::vector<std::vector<Piece>> pieces(lines.size());
    std::vector<int> lineW(lines.size(), 0);
    for (size_t li = 0; li < lines.size(); ++li) {
        for (const TextRun& r : lines[li].runs) {
            bool isBold = r.bold || blockBold;
            TTF_Font* main = isBold ? bold : regular;
            TTF_Font* fb = Fallback(px, isBold);
            for (size_t i = 0; i < r.text.size();) {
                size_t start = i;
                TTF_Font* f = PickFont(NextCodepoint(r.text, i), main, fb);
                size_t end = i;
                while (i < r.text.size()) {
                    size_t next = i;
                    // Decodes through next, so i still stands at the first character of the next
                    // piece when the font changes.
                    if (PickFont(NextCodepoint(r.text, next), main, fb) != f) break;
                    end = i = next;
                }
                Piece piece{r.text.substr(start, end - start), f, &r, 0};
                int h = 0;
                TTF_SizeUTF8(f, piece.text.c_str(), &piece.width, &h);
                lineW[li] += piece.width;
                pieces[li].push_back(std::move(piece));
            }
        }
        maxLine = std::max(maxLine, lineW[li]);
    }
    int totalH = static_cast<int>(lines.size() - 1) * lineSkip + height;
    // Alignment values count row by row through a 3 x 3 grid: 5 gives column 2 (right) and row 1
    // (middle).
    int col = static_cast<int>(b.alignment) % 3, row = static_cast<int>(b.alignment) / 3;
    float refW = boxW > 0 ? boxW : static_cast<float>(maxLine);
    float minX = 1e9f, maxX = -1e9f;
    std::vector<float> xs;
    for (size_t li = 0; li < lines.size(); ++li) {
        // Column 0, 1 or 2 takes none, half or all of the free width. A line of 80 in 200 starts
        // at 0, 60 or 120; a centred line of 240 starts at -20 and overhangs both sides.
        float x = (refW - static_cast<float>(lineW[li])) * 0.5f * static_cast<float>(col);
        xs.push_back(x);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + static_cast<float>(lineW[li]));
    }
    // The texture spans only the lines' extent, not the box; minX is subtracted when drawing and
    // handed back as the image's x.
    int texW = std::max(1, static_cast<int>(std::ceil(maxX - minX)));
    int texH = std::max(1, totalH);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, texW, texH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return;
    SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 0, 0, 0, 0));
    for (size_t li = 0; li < lines.size(); ++li) {
        int x = static_cast<int>(std::lround(xs[li] - minX));
        int y = static_cast<int>(li) * lineSkip;
        for (const Piece& piece : pieces[li]) {
            const TextRun& r = *piece.run;
            if (piece.text.empty()) continue;
            SDL_Color c = base;
            if (r.hasColor)
                c = {static_cast<Uint8>(std::lround(std::clamp(r.color.r, 0.0f, 1.0f) * 255)),
                     static_cast<Uint8>(std::lround(std::clamp(r.color.g, 0.0f, 1.0f) * 255)),
                     static_cast<Uint8>(std::lround(std::clamp(r.color.b, 0.0f, 1.0f) * 255)), 255};
            SDL_Surface* g = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), c);
            if (g) {
                // Copied as they are: blending onto the clear surface would darken the glyph edges.
                SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, y, g->w, g->h};
                SDL_BlitSurface(g, nullptr, surf, &dst);
                SDL_FreeSurface(g);
            }
            // Advances by the measured width even if the piece could not be rendered, so the
            // following pieces keep their places.
            x += piece.width;
        }
    }
    e.image.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    SDL_FreeSurface(surf);
    if (e.image.texture) SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
    e.image.width = texW;
    e.image.height = texH;
    e.image.x = minX;
    float blockY = 0;
    // Same rule as for columns: a block of 40 in a box of 100 starts at 0, 30 or 60. Without a box
    // height it stays at 0.
    if (boxH > 0) blockY = (boxH - static_cast<float>(totalH)) * 0.5f * static_cast<float>(row);
    e.image.y = blockY;
}

// Call once per frame, after the frame's Get calls. The sweep runs every 60 frames and drops
// entries unused for more than 120: one last used in frame 10 survives the sweep at 120 and goes
// at 180.
void SdlText::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > 120) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
