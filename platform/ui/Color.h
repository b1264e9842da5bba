// RGBA colour with components 0..1, read from "#RRGGBB" / "#RRGGBBAA" or [r, g, b, a] in layouts.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); nullopt when it is not one.
    static std::optional<Color> FromHex(std::string_view hex);
    std::string ToHex() const;  // "#RRGGBBAA"

    // Layout forms: a hex string or an array of 3 or 4 numbers; def when absent or unreadable.
    static Color FromJson(const nlohmann::json& j, Color def);
    nlohmann::json ToJson() const { return ToHex(); }
};

}  // namespace platform
