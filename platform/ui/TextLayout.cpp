#include "platform/ui/TextLayout.h"

namespace platform {

uint32_t TextLayout::NextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

bool TextLayout::Invisible(uint32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 || cp == 0xFEFF;
}

// Lines may break before and after these (CJK ideographs and symbols, kana, full-width forms).
static bool BreaksAnywhere(uint32_t cp) { return cp >= 0x2E80; }

// A line never ends with an opening mark nor starts with a closing one.
static bool Opening(uint32_t cp) {
    switch (cp) {
        case 0x300A: case 0x3008: case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3016:
        case 0xFF08: case 0xFF3B: case 0xFF5B: case 0x201C: case 0x2018:
            return true;
        default:
            return false;
    }
}

static bool Closing(uint32_t cp) {
    switch (cp) {
        case 0x300B: case 0x3009: case 0x300D: case 0x300F: case 0x3011: case 0x3015: case 0x3017:
        case 0xFF09: case 0xFF3D: case 0xFF5D: case 0x201D: case 0x2019:
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A:
        case 0xFF1B: case 0x2026: case 0x2014: case 0x30FC:
            return true;
        default:
            return false;
    }
}

// A title in 《…》 or 〈…〉 stays on one line when it fits on one.
static bool TitleOpen(uint32_t cp) { return cp == 0x300A || cp == 0x3008; }
static bool TitleClose(uint32_t cp) { return cp == 0x300B || cp == 0x3009; }

// Whether a line may break between prev and cp; titleDepth counts the titles open before cp.
static bool CanBreakBetween(uint32_t prev, uint32_t cp, int titleDepth) {
    if (titleDepth > 0) return false;
    if (prev == ' ') return true;
    if (cp == ' ' || Closing(cp) || Opening(prev)) return false;
    return BreaksAnywhere(prev) || BreaksAnywhere(cp);
}

namespace {

struct Glyph {
    std::string bytes;
    size_t run;
    int adv;
    bool breakBefore;  // a line may start with this glyph
};

}  // namespace

std::vector<TextLine> TextLayout::Break(const std::vector<TextRun>& runs, int maxWidth,
                                        const Advance& advance) {
    std::vector<TextLine> lines;
    std::vector<Glyph> cur;
    int curW = 0;
    uint32_t prev = 0;  // the glyph before, 0 at the start of a line of the source
    int titleDepth = 0;
    // Ends the line with the first `count` glyphs; the rest starts the next line.
    auto emit = [&](size_t count) {
        TextLine line;
        for (size_t k = 0; k < count; ++k) {
            const Glyph& g = cur[k];
            const TextRun& src = runs[g.run];
            if (line.runs.empty() || !(line.runs.back().hasColor == src.hasColor &&
                                       (!src.hasColor || line.runs.back().color == src.color) &&
                                       line.runs.back().bold == src.bold)) {
                TextRun piece = src;
                piece.text.clear();
                line.runs.push_back(std::move(piece));
            }
            line.runs.back().text += g.bytes;
            line.width += g.adv;
        }
        lines.push_back(std::move(line));
        cur.erase(cur.begin(), cur.begin() + static_cast<long>(count));
        curW = 0;
        for (const Glyph& g : cur) curW += g.adv;
    };
    for (size_t ri = 0; ri < runs.size(); ++ri) {
        const std::string& s = runs[ri].text;
        for (size_t i = 0; i < s.size();) {
            size_t start = i;
            uint32_t cp = NextCodePoint(s, i);
            if (cp == '\n') {
                emit(cur.size());
                prev = 0;
                titleDepth = 0;
                continue;
            }
            if (cp == '\r' || Invisible(cp)) continue;
            int adv = advance(cp, runs[ri]);
            bool breakBefore = prev != 0 && CanBreakBetween(prev, cp, titleDepth);
            if (TitleOpen(cp)) ++titleDepth;
            if (TitleClose(cp) && titleDepth > 0) --titleDepth;
            prev = cp;
            if (maxWidth > 0 && curW + adv > maxWidth && !cur.empty()) {
                // Break before the last glyph a line may start with; where there is none (one long
                // word or title), before this glyph.
                size_t cut = cur.size();
                if (!breakBefore && cp != ' ')
                    for (size_t k = cur.size() - 1; k > 0; --k)
                        if (cur[k].breakBefore) {
                            cut = k;
                            break;
                        }
                // Spaces at the end of a wrapped line take no room.
                size_t keep = cut;
                while (keep > 0 && cur[keep - 1].bytes == " ") --keep;
                cur.erase(cur.begin() + static_cast<long>(keep), cur.begin() + static_cast<long>(cut));
                emit(keep);
                if (cp == ' ') continue;
            }
            cur.push_back({s.substr(start, i - start), ri, adv, breakBefore});
            curW += adv;
        }
    }
    emit(cur.size());
    return lines;
}

}  // namespace platform
