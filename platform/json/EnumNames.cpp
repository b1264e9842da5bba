/*
 * Turns the text of an enumeration's member list into name and value pairs, cutting it at commas
 * and trimming each piece; empty pieces, as after a trailing comma, are dropped.
 */
#include "platform/json/EnumNames.h"

namespace platform {

static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view decl) {
    std::vector<EnumEntry> out;
    int64_t next = 0;
    while (!decl.empty()) {
        size_t comma = decl.find(',');
        std::string_view item = Trim(decl.substr(0, comma));
        decl = comma == std::string_view::npos ? std::string_view{} : decl.substr(comma + 1);
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string name(Trim(item.substr(0, eq)));
        if (eq != std::string_view::npos) {
            std::string num(Trim(item.substr(eq + 1)));
            // Base 0 also takes hexadecimal, so "0x10" gives 16.
            next = std::strtoll(num.c_str(), nullptr, 0);
        }
        out.push_back({name, next});
        // Members without a value count on from the one before: "A, B = 5, C" gives 0, 5, 6.
        ++next;
    }
    return out;
}

}  // namespace platform
