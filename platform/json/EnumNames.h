// Name tables for enumerations: ToString/TryParse by member name, as saved files need.
// An enumeration opts in with VG_ENUM_NAMES(Type, "A = 0, B = 1, ...") after its declaration.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

struct EnumEntry {
    std::string name;
    int64_t value;
};

// Parses "A = 0, B = 1" (each member with an explicit value) into entries.
std::vector<EnumEntry> ParseEnumDeclaration(std::string_view decl);

template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && EnumNames<E>::defined;

template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
    static const std::vector<EnumEntry> entries = ParseEnumDeclaration(EnumNames<E>::declaration);
    return entries;
}

// The member name; the number as text when no member has that value.
template <NamedEnum E>
std::string EnumToString(E v) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == static_cast<int64_t>(v)) return e.name;
    return std::to_string(static_cast<int64_t>(v));
}

template <NamedEnum E>
bool EnumTryParse(std::string_view text, E& out) {
    for (const auto& e : EnumEntries<E>())
        if (e.name == text) {
            out = static_cast<E>(e.value);
            return true;
        }
    return false;
}

}  // namespace platform

#define VG_ENUM_NAMES(Type, Decl)                                               \
    template <>                                                                 \
    struct platform::EnumNames<Type> {                                          \
        static constexpr bool defined = true;                                   \
        static constexpr const char* declaration = Decl;                        \
    };                                                                          \
    inline std::string ToString(Type v) { return platform::EnumToString(v); }   \
    inline bool TryParse(std::string_view t, Type& v) { return platform::EnumTryParse(t, v); }

// Declares enum class Type : int with the given members and its name table in one go.
#define VG_ENUM(Type, ...)                 \
    enum class Type : int { __VA_ARGS__ }; \
    VG_ENUM_NAMES(Type, #__VA_ARGS__)
