// Rich-text markup of labels: <color=#RRGGBB> (or #RRGGBBAA) ... </color> and <b> ... </b>,
// nested. Anything else, and a closing tag with nothing open, is shown as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"

namespace platform {

struct TextRun {
    std::string text;  // may hold '\n'
    bool hasColor = false;
    Color color;
    bool bold = false;
    bool operator==(const TextRun& o) const {
        return text == o.text && hasColor == o.hasColor && (!hasColor || color == o.color) && bold == o.bold;
    }
};

class RichText {
public:
    // Splits marked-up text into runs of one style; adjacent runs of the same style are merged.
    static std::vector<TextRun> Parse(std::string_view text);
    // The text as shown, without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace platform
