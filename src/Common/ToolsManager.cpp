#include "Common/ToolsManager.h"

#include <charconv>
#include <cmath>

std::vector<std::string> ToolsManager::SetTextLanguage(const std::string& str) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t pos = str.find('`', start);
        if (pos == std::string::npos) {
            out.push_back(str.substr(start));
            return out;
        }
        out.push_back(str.substr(start, pos - start));
        start = pos + 1;
    }
}

std::string ToolsManager::GetTextLanguage(const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list.front();
}

std::string ToolsManager::DoubleToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
