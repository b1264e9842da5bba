#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

struct Segment {
    std::string text;
    SDL_Color color;
    bool bold;
    int width = 0;
};

struct Line {
    std::vector<Segment> segs;
    int width = 0;
};

// Next code point of UTF-8 text at i (advances i); U+FFFD for a broken sequence.
Uint32 NextCp(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    Uint32 cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}

// Characters that draw nothing (and that the font would show as a box).
bool Invisible(Uint32 cp) { return (cp >= 0x200B && cp <= 0x200F) || cp == 0xFEFF || cp == 0x2060; }
// Lines may break before and after these (CJK ideographs, kana, full-width forms).
bool BreaksAnywhere(Uint32 cp) { return cp >= 0x2E80; }

}  // namespace

SdlText::~SdlText() { Clear(); }

void SdlText::Clear() {
    for (auto& [k, e] : cache_)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    cache_.clear();
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
}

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
    fonts_[key] = f;
    return f;
}

const TextImage* SdlText::Get(const DrawCmd& cmd, float scale) {
    const TextBlock* b = cmd.text;
    if (!b) return nullptr;
    Uint8 r = static_cast<Uint8>(std::lround(std::clamp(cmd.color.r, 0.0f, 1.0f) * 255));
    Uint8 g = static_cast<Uint8>(std::lround(std::clamp(cmd.color.g, 0.0f, 1.0f) * 255));
    Uint8 bl = static_cast<Uint8>(std::lround(std::clamp(cmd.color.b, 0.0f, 1.0f) * 255));
    Entry& e = cache_[b];
    e.lastUsed = frame_;
    bool same = e.scale == scale && e.boxW == cmd.boxSize.x && e.boxH == cmd.boxSize.y && e.r == r && e.g == g &&
                e.b == bl && e.block.SameLayout(*b);
    if (!same) {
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
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    e.image = {};
    const TextBlock& b = e.block;
    int px = std::clamp(static_cast<int>(std::lround(b.fontSize * scale)), 1, 400);
    bool blockBold = b.fontStyle == FontStyle::Bold;
    TTF_Font* regular = Font(px, blockBold);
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
    int maxW = static_cast<int>(std::floor(boxW));

    std::vector<Line> lines(1);
    // Per line: the code points with their style, so a line can be cut at its last break.
    struct Glyph {
        std::string bytes;
        int run;
        int adv;
        bool breakAfter;
    };
    std::vector<Glyph> cur;
    int curW = 0;
    auto emit = [&](size_t count) {
        Line line;
        for (size_t k = 0; k < count; ++k) {
            const Glyph& gl = cur[k];
            const TextRun& run = runs[static_cast<size_t>(gl.run)];
            SDL_Color col = run.hasColor ? SDL_Color{static_cast<Uint8>(std::lround(run.color.r * 255)),
                                                     static_cast<Uint8>(std::lround(run.color.g * 255)),
                                                     static_cast<Uint8>(std::lround(run.color.b * 255)),
                                                     static_cast<Uint8>(std::lround(run.color.a * 255))}
                                         : base;
            bool isBold = run.bold || blockBold;
            if (line.segs.empty() || line.segs.back().bold != isBold || line.segs.back().color.r != col.r ||
                line.segs.back().color.g != col.g || line.segs.back().color.b != col.b ||
                line.segs.back().color.a != col.a)
                line.segs.push_back({"", col, isBold, 0});
            line.segs.back().text += gl.bytes;
        }
        lines.back() = std::move(line);
        cur.erase(cur.begin(), cur.begin() + static_cast<long>(count));
        curW = 0;
        for (auto& gl : cur) curW += gl.adv;
    };
    for (size_t ri = 0; ri < runs.size(); ++ri) {
        const std::string& s = runs[ri].text;
        TTF_Font* f = (runs[ri].bold || blockBold) ? bold : regular;
        for (size_t i = 0; i < s.size();) {
            size_t start = i;
            Uint32 cp = NextCp(s, i);
            if (cp == '\n') {
                emit(cur.size());
                lines.emplace_back();
                continue;
            }
            if (Invisible(cp) || cp == '\r') continue;
            int adv = 0;
            if (TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &adv) != 0) adv = px / 2;
            if (wrap && curW + adv > maxW && !cur.empty()) {
                // Cut after the last break opportunity, or before this glyph when there is none.
                size_t cut = cur.size();
                if (!BreaksAnywhere(cp) && cp != ' ')
                    for (size_t k = cur.size(); k > 0; --k)
                        if (cur[k - 1].breakAfter) {
                            cut = k;
                            break;
                        }
                emit(cut);
                lines.emplace_back();
                if (cp == ' ') continue;  // a space at a break is dropped
            }
            bool brk = cp == ' ' || BreaksAnywhere(cp);
            cur.push_back({s.substr(start, i - start), static_cast<int>(ri), adv, brk});
            curW += adv;
        }
    }
    emit(cur.size());

    int lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(regular) * b.lineSpacing)));
    int height = TTF_FontHeight(regular);
    float boxH = cmd.boxSize.y * scale;
    if (b.verticalOverflow == VerticalWrapMode::Truncate && boxH > 0) {
        size_t fit = 0;
        while (fit < lines.size() && static_cast<float>(fit * lineSkip + height) <= boxH + 0.5f) ++fit;
        lines.resize(fit);
    }
    if (lines.empty()) return;

    // Measure the segments as they will be drawn (kerning included).
    int maxLine = 0;
    for (Line& l : lines) {
        l.width = 0;
        for (Segment& sg : l.segs) {
            int w = 0, h = 0;
            TTF_SizeUTF8(sg.bold ? bold : regular, sg.text.c_str(), &w, &h);
            sg.width = w;
            l.width += w;
        }
        maxLine = std::max(maxLine, l.width);
    }
    int totalH = static_cast<int>(lines.size() - 1) * lineSkip + height;
    int col = static_cast<int>(b.alignment) % 3, row = static_cast<int>(b.alignment) / 3;
    float refW = boxW > 0 ? boxW : static_cast<float>(maxLine);
    float minX = 1e9f, maxX = -1e9f;
    std::vector<float> xs;
    for (Line& l : lines) {
        float x = (refW - static_cast<float>(l.width)) * 0.5f * static_cast<float>(col);
        xs.push_back(x);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + static_cast<float>(l.width));
    }
    int texW = std::max(1, static_cast<int>(std::ceil(maxX - minX)));
    int texH = std::max(1, totalH);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, texW, texH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return;
    SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 0, 0, 0, 0));
    for (size_t li = 0; li < lines.size(); ++li) {
        int x = static_cast<int>(std::lround(xs[li] - minX));
        int y = static_cast<int>(li) * lineSkip;
        for (Segment& sg : lines[li].segs) {
            if (sg.text.empty()) continue;
            SDL_Color c = sg.color;
            SDL_Surface* g = TTF_RenderUTF8_Blended(sg.bold ? bold : regular, sg.text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
            if (g) {
                // Copied as they are: blending onto the clear surface would darken the glyph edges.
                SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, y, g->w, g->h};
                SDL_BlitSurface(g, nullptr, surf, &dst);
                SDL_FreeSurface(g);
            }
            x += sg.width;
        }
    }
    e.image.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    SDL_FreeSurface(surf);
    if (e.image.texture) SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
    e.image.width = texW;
    e.image.height = texH;
    e.image.x = minX;
    float blockY = 0;
    if (boxH > 0) blockY = (boxH - static_cast<float>(totalH)) * 0.5f * static_cast<float>(row);
    e.image.y = blockY;
}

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
