/*
 * Stores texts by key and hands them out with their arguments filled in. Init has FillTextConfig
 * load the three maps, which must happen before any lookup. The GetText overloads taking numbers
 * or strings turn them into strings and go through Format, which fetches the text with
 * GetText(type) and leaves the placeholders to ToolsManager. Keyed lookups answer "unknown" for a
 * missing entry, while the report and quip lookups answer with an empty string.
 */
#include "Configs/TextConfig.h"

#include <charconv>

#include "Common/ToolsManager.h"

// The texts come from TextConfigData.cpp.
void FillTextConfig(TextConfig& c);

namespace {

std::string FloatText(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

void TextConfig::Init() { FillTextConfig(*this); }

void TextConfig::InitText(TextType type, const std::string& str) {
    if (m_Text.find(type) != m_Text.end()) return;
    m_Text.emplace(type, ToolsManager::SetTextLanguage(str));
}

std::string TextConfig::GetText(TextType type) const {
    auto it = m_Text.find(type);
    return it == m_Text.end() ? "unknown" : ToolsManager::GetTextLanguage(it->second);
}

std::string TextConfig::Format(TextType type, const std::vector<std::string>& args) const {
    const std::string format = GetText(type);
    if (format.empty()) return format;
    return ToolsManager::FormatText(format, args);
}

std::string TextConfig::GetText(TextType type, const std::string& a) const { return Format(type, {a}); }
std::string TextConfig::GetText(TextType type, int a) const { return Format(type, {std::to_string(a)}); }
std::string TextConfig::GetText(TextType type, int a, int b) const {
    return Format(type, {std::to_string(a), std::to_string(b)});
}
std::string TextConfig::GetText(TextType type, const std::string& a, const std::string& b) const {
    return Format(type, {a, b});
}
std::string TextConfig::GetText(TextType type, const std::string& a, const std::string& b,
                                const std::string& c) const {
    return Format(type, {a, b, c});
}
std::string TextConfig::GetText(TextType type, TextType type2) const {
    const std::string format = GetText(type);
    if (format.empty()) return format;
    // Fetched without arguments, so placeholders inside the second text are not filled at this
    // step.
    const std::string second = GetText(type2);
    if (second.empty()) return second;
    return ToolsManager::FormatText(format, {second});
}
std::string TextConfig::GetText(TextType type, float a) const { return Format(type, {FloatText(a)}); }
std::string TextConfig::GetText(TextType type, double a) const {
    return Format(type, {ToolsManager::DoubleToString(a)});
}
std::string TextConfig::GetText(TextType type, double a, double b) const {
    return Format(type, {ToolsManager::DoubleToString(a), ToolsManager::DoubleToString(b)});
}
std::string TextConfig::GetText(TextType type, const std::string& a, int b) const {
    return Format(type, {a, std::to_string(b)});
}
std::string TextConfig::GetText(TextType type, const std::string& a, double b) const {
    return Format(type, {a, ToolsManager::DoubleToString(b)});
}
std::string TextConfig::GetText(TextType type, int a, const std::string& b) const {
    return Format(type, {std::to_string(a), b});
}

std::string TextConfig::GetTextLanguage(TextType type, int language_idx) const {
    auto it = m_Text.find(type);
    if (it == m_Text.end() || language_idx < 0 || language_idx >= static_cast<int>(it->second.size()))
        return "unknown";
    return it->second[language_idx];
}

void TextConfig::InitNewMapTest(int idx, const std::string& str) { m_NewMapTest[idx].push_back(str); }

std::string TextConfig::GetNewMapTest(int idx, int count, double val) const {
    auto it = m_NewMapTest.find(idx);
    if (it == m_NewMapTest.end() || count < 0 || count >= static_cast<int>(it->second.size())) return "";
    const std::string& line = it->second[count];
    // The cases are positions in the order FillReports appends: 3 deepest floor, 4 kills, 6
    // starting gold, 7 soldiers unlocked, 8 starting level. Moving a line there means changing
    // them here.
    switch (count) {
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
            return ToolsManager::FormatText(line, {ToolsManager::NumFormat(val)});
        default:
            return line;
    }
}

std::string TextConfig::GetNewMapMonsterTest(double val) const {
    // The map iterates in insertion order, so keys must have been added in ascending order. With
    // 50, 100 and 150, a val of 120 skips the first two and takes 150, while exactly 100 takes
    // 100.
    for (const auto& [key, quip] : m_NewMapMonsterTest)
        if (static_cast<double>(key) >= val) return quip;
    auto last = m_NewMapMonsterTest.find(999);
    return last == m_NewMapMonsterTest.end() ? std::string() : last->second;
}
