// Line breaking of labels, apart from any font: at "\n" and, when wrapping, at the line's last
// break that fits: after a space, or next to a CJK character, but never inside a 《…》 title, before
// a closing mark (，。》…) or after an opening one (《「); inside a word that has none, where the
// line is full. A space at a break is dropped, zero-width marks (U+200B..U+200F, U+2060, U+FEFF)
// take no room.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"

namespace platform {

struct TextLine {
    std::vector<TextRun> runs;  // pieces of the source runs, styles kept
    int width = 0;              // sum of the advances
};

class TextLayout {
public:
    // Width of one character in the style of its run.
    using Advance = std::function<int(uint32_t codePoint, const TextRun& run)>;

    // maxWidth <= 0: no wrapping.
    static std::vector<TextLine> Break(const std::vector<TextRun>& runs, int maxWidth,
                                       const Advance& advance);
    // Next code point of UTF-8 text at i (advancing i); U+FFFD for a broken sequence.
    static uint32_t NextCodePoint(const std::string& s, size_t& i);
    static bool Invisible(uint32_t cp);
};

}  // namespace platform
