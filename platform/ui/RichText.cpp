/*
 * Scans the text once from left to right, gathering characters in cur while a stack of colors and
 * a count of open bold tags hold the current style. A recognized tag first flushes cur as a run in
 * the old style, then changes the style. Strip joins the runs of Parse, so both agree on what is a
 * tag.
 */
#include "platform/ui/RichText.h"

namespace platform {

std::vector<TextRun> RichText::Parse(std::string_view s) {
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    int bold = 0;
    std::string cur;
    // Empty stretches make no run, and equal neighbors join: "a<b></b>b" yields the single run
    // "ab".
    auto flush = [&] {
        if (cur.empty()) return;
        TextRun r;
        r.text = std::move(cur);
        cur.clear();
        r.hasColor = !colors.empty();
        // The innermost open color applies; closing it brings back the one around it.
        if (r.hasColor) r.color = colors.back();
        r.bold = bold > 0;
        if (!runs.empty() && runs.back().hasColor == r.hasColor &&
            (!r.hasColor || runs.back().color == r.color) && runs.back().bold == r.bold)
            runs.back().text += r.text;
        else
            runs.push_back(std::move(r));
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = s.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag == "b") {
                    flush();
                    ++bold;
                } else if (tag == "/b" && bold > 0) {
                    flush();
                    --bold;
                } else if (tag == "/color" && !colors.empty()) {
                    flush();
                    colors.pop_back();
                } else if (tag.substr(0, 6) == "color=") {
                    std::string_view v = tag.substr(6);
                    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
                    // Only values starting with '#' are tried, with or without double quotes. Any
                    // other value leaves the tag unhandled, so it appears as text.
                    auto c = v.empty() || v[0] != '#' ? std::nullopt : Color::FromHex(v);
                    if (c) {
                        flush();
                        colors.push_back(*c);
                    } else {
                        handled = false;
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unhandled '<' is added alone and the scan goes on with the next character, so in
        // "<x<b>" the inner <b> still works and "<x" is shown.
        cur += s[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace platform
