/*
 * Holds the rules for which fields a component may have in a layout and what each must contain.
 * Each declaring method, such as Int or Color, makes a Field out of a name, a phrase for messages
 * and a predicate over JSON, then hands it to Add, which returns the schema so that declarations
 * chain. A reader gets a Field through Find or fields() and calls its ok. Reference fields also
 * carry what Layouts::CheckRefs needs to test the target objects, so a value can pass ok and still
 * fail there.
 */
#include "platform/engine/LayoutSchema.h"

#include <cctype>
#include <cxxabi.h>
#include <memory>

namespace platform {

using nlohmann::json;

// Both bounds are inclusive: with 2 and 3, [1, 2] passes while [1] and [1, 2, 3, 4] fail. Equal
// bounds demand an exact length.
static bool AllNumbers(const json& j, size_t lo, size_t hi) {
    if (!j.is_array() || j.size() < lo || j.size() > hi) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    return true;
}

// The leading # is optional: "#FF8800" and "FF8800" both leave six digits and pass, while "#FFF"
// leaves three and fails.
static bool IsHexColor(std::string_view s) {
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Leaves ref at None, which makes CheckRefs pass over the field.
static LayoutSchema::Field Plain(std::string name, std::string what, std::function<bool(const json&)> ok) {
    LayoutSchema::Field f;
    f.name = std::move(name);
    f.what = std::move(what);
    f.ok = std::move(ok);
    return f;
}

// Keeps names unique within a schema. A second declaration of a name replaces the whole field,
// reference data included, and stays at the old position.
LayoutSchema& LayoutSchema::Add(Field f) {
    for (auto& old : fields_)
        if (old.name == f.name) {
            old = std::move(f);  // a subclass may narrow a field of its base
            return *this;
        }
    // Growing the vector can move its elements, so a pointer got from Find must not be kept across
    // a later declaration.
    fields_.push_back(std::move(f));
    return *this;
}

LayoutSchema& LayoutSchema::Bool(std::string name) {
    return Add(Plain(std::move(name), "true or false", [](const json& j) { return j.is_boolean(); }));
}

LayoutSchema& LayoutSchema::Int(std::string name) {
    return Add(Plain(std::move(name), "a whole number", [](const json& j) {
                    if (j.is_number_integer()) return true;
                    if (!j.is_number_float()) return false;
                    double d = j.get<double>();
                    // A float counts as whole when dropping its fraction changes nothing: 3.0
                    // passes, while 3.5 becomes 3 and no longer matches.
                    return d == static_cast<double>(static_cast<long long>(d));
                }));
}

LayoutSchema& LayoutSchema::Number(std::string name) {
    return Add(Plain(std::move(name), "a number", [](const json& j) { return j.is_number(); }));
}

LayoutSchema& LayoutSchema::String(std::string name) {
    return Add(Plain(std::move(name), "a text", [](const json& j) { return j.is_string(); }));
}

LayoutSchema& LayoutSchema::Enum(std::string name, std::vector<std::string> values) {
    std::string what = "one of";
    // Must run before values is moved into the predicate below. For a and b it gives: one of "a",
    // "b".
    for (size_t i = 0; i < values.size(); ++i) what += (i ? ", \"" : " \"") + values[i] + "\"";
    return Add(Plain(std::move(name), what, [values = std::move(values)](const json& j) {
                    if (!j.is_string()) return false;
                    // The match is exact, case included.
                    for (const auto& v : values)
                        if (j.get_ref<const std::string&>() == v) return true;
                    return false;
                }));
}

LayoutSchema& LayoutSchema::Vec2(std::string name) {
    return Add(Plain(std::move(name), "two numbers", [](const json& j) { return AllNumbers(j, 2, 2); }));
}

LayoutSchema& LayoutSchema::Vec3(std::string name) {
    return Add(Plain(std::move(name), "two or three numbers", [](const json& j) { return AllNumbers(j, 2, 3); }));
}

LayoutSchema& LayoutSchema::Numbers(std::string name, size_t count) {
    // The count is captured by value because the predicate outlives this call.
    return Add(Plain(std::move(name), std::to_string(count) + " numbers",
                [count](const json& j) { return AllNumbers(j, count, count); }));
}

LayoutSchema& LayoutSchema::Color(std::string name) {
    return Add(Plain(std::move(name), "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or 3-4 numbers)", [](const json& j) {
                    // A string is judged as hex digits alone and never reaches the number test.
                    // For an array only the count and kind are tested, not the range of the
                    // numbers.
                    if (j.is_string()) return IsHexColor(j.get_ref<const std::string&>());
                    return AllNumbers(j, 3, 4);
                }));
}

LayoutSchema& LayoutSchema::Custom(std::string name, std::string what, std::function<bool(const json&)> ok) {
    return Add(Plain(std::move(name), std::move(what), std::move(ok)));
}

// The predicates set here test only the shape of the value, since whether a path leads anywhere
// can be told only once the objects exist. refOk decides whether a target will do; refType merely
// names the wanted component in the message.
LayoutSchema& LayoutSchema::AddRef(std::string name, Field::RefKind kind, std::string type,
                                   std::function<bool(const GameObject*)> ok) {
    Field f;
    f.name = std::move(name);
    if (kind == Field::RefKind::One) {
        f.what = "a path";
        f.ok = [](const json& j) { return j.is_string(); };
    } else {
        f.what = "a list of paths";
        f.ok = [](const json& j) {
            if (!j.is_array()) return false;
            for (const auto& v : j)
                if (!v.is_string()) return false;
            return true;
        };
    }
    f.ref = kind;
    f.refType = std::move(type);
    f.refOk = std::move(ok);
    return Add(std::move(f));
}

LayoutSchema& LayoutSchema::Calls(std::string name, std::vector<std::string> calls) {
    Field f;
    f.name = std::move(name);
    f.what = "a list of { \"target\", \"call\", \"arg\" } entries";
    f.ok = [calls = std::move(calls)](const json& j) {
        if (!j.is_array()) return false;
        for (const auto& c : j) {
            // The type tests come before the get_ref below, which throws on a value that is not a
            // string.
            if (!c.is_object() || !c.contains("target") || !c["target"].is_string()) return false;
            if (!c.contains("call") || !c["call"].is_string()) return false;
            bool known = false;
            for (const auto& n : calls) known = known || c["call"].get_ref<const std::string&>() == n;
            if (!known) return false;
            // A key outside these three fails the entry, so a misspelt "args" is caught. "arg"
            // itself may be absent or of whatever kind.
            for (auto it = c.begin(); it != c.end(); ++it)
                if (it.key() != "target" && it.key() != "call" && it.key() != "arg") return false;
        }
        return true;
    };
    // Marks the targets for CheckRefs. refOk stays empty, so a target needs no particular
    // component.
    f.ref = Field::RefKind::Calls;
    return Add(std::move(f));
}

const LayoutSchema::Field* LayoutSchema::Find(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

// Gives the bare class name: N8platform6ButtonE demangles to platform::Button and comes back as
// Button. If demangling fails, the mangled name is used instead.
std::string LayoutSchema::ShortTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string s = status == 0 && d ? d.get() : mangled;
    size_t colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

}  // namespace platform
