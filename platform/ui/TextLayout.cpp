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

namespace {

struct Glyph {
    std::string bytes;
    size_t run;
    int adv;
    bool breakAfter;
};

}  // namespace

std::vector<TextLine> TextLayout::Break(const std::vector<TextRun>& runs, int maxWidth,
                                        const Advance& advance) {
    std::vector<TextLine> lines;
    std::vector<Glyph> cur;
    int curW = 0;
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
                continue;
            }
            if (cp == '\r' || Invisible(cp)) continue;
            int adv = advance(cp, runs[ri]);
            if (maxWidth > 0 && curW + adv > maxWidth && !cur.empty()) {
                size_t cut = cur.size();
                if (!BreaksAnywhere(cp) && cp != ' ')
                    for (size_t k = cur.size(); k > 0; --k)
                        if (cur[k - 1].breakAfter) {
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
            cur.push_back({s.substr(start, i - start), ri, adv, cp == ' ' || BreaksAnywhere(cp)});
            curW += adv;
        }
    }
    emit(cur.size());
    return lines;
}

}  // namespace platform
