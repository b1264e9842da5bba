// The exact JSON text form of saved and received records (the save file, server replies).
//
// A record lists its members for the writer and the reader with a static visitor, in
// declaration order, base-class members last:
//
//   struct HeroData {
//       int l = 0;
//       float t = 0;
//       template <class V> static void JsonMembers(V& v) { v("l", &HeroData::l); v("t", &HeroData::t); }
//   };
//
// Member types: int, int64_t (and other integers), double, float, bool, std::string, named
// enumerations (VG_ENUM), std::vector<X>, tsl::ordered_map<K, V> with enumeration, string or
// integer keys, nested records by value, and std::optional<X> / std::unique_ptr<X> for members
// that may hold no object (written as null).
//
// Reading builds a default-constructed record and fills it; lists and maps the constructor
// made are filled in place (list elements replaced by position, the rest appended; map
// entries replaced or added by key). Any failure anywhere gives nullptr.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/EnumNames.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace platform::json {

// The one-line save form: the indented print with every space and line feed deleted.
// nullopt (with error set) when a value cannot be converted.
template <class T>
std::optional<std::string> ToJson(const T& record, std::string* error = nullptr);

// The indented print (one member or element a line), before spaces and line feeds are deleted.
template <class T>
std::optional<std::string> ToJsonIndented(const T& record, std::string* error = nullptr);

// Reads a record by the reading rules; nullptr on any failure (never a partly read record).
template <class T>
std::unique_ptr<T> FromJson(std::string_view text, std::string* error = nullptr);

// Deletes every U+0020 and U+000A, as the save routine does to the indented print.
std::string RemoveSpacesAndLineFeeds(std::string_view text);

namespace detail {

struct ProbeVisitor {
    template <class M, class C>
    void operator()(const char*, M C::*) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(ProbeVisitor& v) {
    T::JsonMembers(v);
};

template <class T>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class X>
struct IsUniquePtr<std::unique_ptr<X>> : std::true_type {};

template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&requires(T& m, typename T::key_type k, typename T::mapped_type v) {
    m.insert_or_assign(std::move(k), std::move(v));
};

template <class K>
constexpr bool kIntegerKey = std::is_integral_v<K> && !std::is_same_v<K, bool>;

template <class T>
constexpr bool kAlwaysFalse = false;

// ---- writing -----------------------------------------------------------------

template <class T>
void WriteValue(JsonWriter& w, const T& v);

template <NamedEnum E>
const std::string* EnumName(E v) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == static_cast<int64_t>(v)) return &e.name;
    return nullptr;
}

template <class T>
struct MemberWriter {
    JsonWriter& w;
    const T& obj;
    template <class M, class C>
    void operator()(const char* name, M C::*p) {
        w.RawKey(name);  // declared names are plain identifiers
        WriteValue(w, obj.*p);
    }
};

template <class T>
void WriteValue(JsonWriter& w, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (NamedEnum<T>) {
        // A value without a member name is written as its number.
        if (const std::string* name = EnumName(v))
            w.RawString(*name);
        else
            w.Int(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            w.Int(v);
        else
            w.UInt(v);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(v);
    } else if constexpr (std::is_same_v<T, double>) {
        w.Double(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(v);
    } else if constexpr (IsOptional<T>::value || IsUniquePtr<T>::value) {
        if (v)
            WriteValue(w, *v);
        else
            w.Null();
    } else if constexpr (IsVector<T>::value) {
        w.BeginArray();
        for (const auto& e : v) WriteValue(w, static_cast<const typename T::value_type&>(e));
        w.EndArray();
    } else if constexpr (Map<T>) {
        using K = typename T::key_type;
        if constexpr (kIntegerKey<K>) {
            if (v.empty()) {
                w.BeginObject();
                w.EndObject();
                return;
            }
            w.BeginArray();
            for (auto it = v.begin(); it != v.end(); ++it) {
                w.BeginObject();
                w.RawKey("Key");
                WriteValue(w, it->first);
                w.RawKey("Value");
                WriteValue(w, it->second);
                w.EndObject();
            }
            w.EndArray();
        } else {
            static_assert(NamedEnum<K> || std::is_same_v<K, std::string>, "map key not supported");
            w.BeginObject();
            for (auto it = v.begin(); it != v.end(); ++it) {
                if constexpr (NamedEnum<K>) {
                    if (const std::string* name = EnumName(it->first))
                        w.RawKey(*name);
                    else
                        w.Key(std::to_string(static_cast<int64_t>(it->first)));
                } else {
                    w.Key(it->first);
                }
                WriteValue(w, it->second);
            }
            w.EndObject();
        }
    } else if constexpr (Record<T>) {
        w.BeginObject();
        MemberWriter<T> mw{w, v};
        T::JsonMembers(mw);
        w.EndObject();
    } else {
        static_assert(kAlwaysFalse<T>, "type not supported by the JSON text form");
    }
}

// ---- reading -----------------------------------------------------------------

template <class T>
bool ReadValue(JsonReader& r, T& out);

// Rounds to the nearest integer, halves to even; false when out of the type's range.
template <class I>
bool DoubleToInteger(double d, I& out) {
    if (!std::isfinite(d)) return false;
    double f = std::floor(d);
    double diff = d - f;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0)) f += 1.0;
    constexpr int bits = std::numeric_limits<I>::digits;
    const double hi = std::ldexp(1.0, bits);
    const double lo = std::is_signed_v<I> ? -hi : 0.0;
    if (!(f >= lo && f < hi)) return false;
    out = static_cast<I>(f);
    return true;
}

template <class I>
bool ReadInteger(JsonReader& r, I& out) {
    if (r.Peek() != JsonReader::Token::Number) return r.Fail("number expected");
    JsonReader::Number n;
    if (!r.ReadNumber(n)) return false;
    if (n.isDouble) return DoubleToInteger(n.d, out) || r.Fail("number out of range");
    if (!std::in_range<I>(n.i)) return r.Fail("integer out of range");
    out = static_cast<I>(n.i);
    return true;
}

template <class F>
bool ReadFloating(JsonReader& r, F& out) {
    if (r.Peek() != JsonReader::Token::Number) return r.Fail("number expected");
    JsonReader::Number n;
    if (!r.ReadNumber(n)) return false;
    if constexpr (std::is_same_v<F, float>) {
        float f = n.isDouble ? static_cast<float>(n.d) : static_cast<float>(n.i);
        if (std::isinf(f) && (!n.isDouble || std::isfinite(n.d))) return r.Fail("number out of range");
        out = f;
    } else {
        out = n.isDouble ? n.d : static_cast<double>(n.i);
    }
    return true;
}

// A member name, or several joined by "," combined bit by bit.
template <NamedEnum E>
bool ParseEnumText(std::string_view text, E& out) {
    using U = std::underlying_type_t<E>;
    if (text.find(',') == std::string_view::npos) return EnumTryParse(text, out);
    int64_t bits = 0;
    while (true) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        E one{};
        if (!EnumTryParse(part, one)) return false;
        bits |= static_cast<int64_t>(one);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!std::in_range<U>(bits)) return false;
    out = static_cast<E>(static_cast<U>(bits));
    return true;
}

template <NamedEnum E>
bool ReadEnum(JsonReader& r, E& out) {
    using U = std::underlying_type_t<E>;
    auto tok = r.Peek();
    if (tok == JsonReader::Token::String) {
        std::string text;
        if (!r.ReadString(text)) return false;
        return ParseEnumText(text, out) || r.Fail("unknown enumeration name");
    }
    if (tok == JsonReader::Token::Number) {
        JsonReader::Number n;
        if (!r.ReadNumber(n)) return false;
        if (n.isDouble || !std::in_range<U>(n.i)) return r.Fail("bad enumeration value");
        out = static_cast<E>(static_cast<U>(n.i));
        return true;
    }
    return r.Fail("enumeration expected");
}

// The key of an object-form map entry from its member name.
template <class K>
bool KeyFromName(const std::string& name, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = name;
        return true;
    } else {
        if (ParseEnumText(name, key)) return true;
        // A key without a member name was written as its number.
        using U = std::underlying_type_t<K>;
        U v{};
        auto res = std::from_chars(name.data(), name.data() + name.size(), v);
        if (res.ec != std::errc() || res.ptr != name.data() + name.size()) return false;
        key = static_cast<K>(v);
        return true;
    }
}

template <Map T>
bool ReadMap(JsonReader& r, T& out) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    auto tok = r.Peek();
    if (tok == JsonReader::Token::Null) {
        out.clear();
        return r.ReadNull();
    }
    if (tok == JsonReader::Token::Object) {
        if constexpr (kIntegerKey<K>) {
            // Only the empty map is written as an object.
            return r.ReadObject(
                [&](const std::string&) { return r.Fail("map with integer keys needs the array form"); });
        } else {
            return r.ReadObject([&](const std::string& name) {
                K key{};
                if (!KeyFromName(name, key)) return r.Fail("unknown map key");
                V value{};
                if (!ReadValue(r, value)) return false;
                out.insert_or_assign(std::move(key), std::move(value));
                return true;
            });
        }
    }
    if (tok == JsonReader::Token::Array) {
        if constexpr (std::is_same_v<K, std::string>) {
            return r.Fail("map with text keys needs the object form");
        } else {
            return r.ReadArray([&](size_t) {
                if (r.Peek() != JsonReader::Token::Object) return r.Fail("map entry expected");
                K key{};
                bool haveKey = false;
                V value{};
                bool ok = r.ReadObject([&](const std::string& name) {
                    if (name == "Key") {
                        haveKey = true;
                        return ReadValue(r, key);
                    }
                    if (name == "Value") return ReadValue(r, value);
                    return r.SkipValue();
                });
                if (!ok) return false;
                if (!haveKey) return r.Fail("map entry without \"Key\"");
                out.insert_or_assign(std::move(key), std::move(value));
                return true;
            });
        }
    }
    return r.Fail("map expected");
}

// Per record type: its member names and their readers, built once from JsonMembers.
template <class T>
class RecordTable {
public:
    using ReadFn = std::function<bool(JsonReader&, T&)>;

    static const RecordTable& Get() {
        static const RecordTable table;
        return table;
    }

    const ReadFn* Find(std::string_view name) const {
        if (!index_.empty()) {
            auto it = index_.find(name);
            return it == index_.end() ? nullptr : &readers_[it->second];
        }
        for (size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return &readers_[i];
        return nullptr;
    }

private:
    struct Collector {
        RecordTable& table;
        template <class M, class C>
        void operator()(const char* name, M C::*p) {
            table.names_.emplace_back(name);
            table.readers_.push_back([p](JsonReader& r, T& obj) { return ReadValue(r, obj.*p); });
        }
    };

    RecordTable() {
        Collector c{*this};
        T::JsonMembers(c);
        if (names_.size() > 8)
            for (size_t i = 0; i < names_.size(); ++i) index_.emplace(names_[i], i);
    }

    std::vector<std::string_view> names_;
    std::vector<ReadFn> readers_;
    std::unordered_map<std::string_view, size_t> index_;
};

template <class T>
bool ReadValue(JsonReader& r, T& out) {
    using Token = JsonReader::Token;
    if constexpr (std::is_same_v<T, bool>) {
        auto tok = r.Peek();
        if (tok != Token::True && tok != Token::False) return r.Fail("true or false expected");
        return r.ReadBool(out);
    } else if constexpr (NamedEnum<T>) {
        return ReadEnum(r, out);
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(r, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloating(r, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        auto tok = r.Peek();
        if (tok == Token::Null) {
            out.clear();
            return r.ReadNull();
        }
        if (tok != Token::String) return r.Fail("string expected");
        return r.ReadString(out);
    } else if constexpr (IsOptional<T>::value) {
        if (r.Peek() == Token::Null) {
            out.reset();
            return r.ReadNull();
        }
        if (!out) out.emplace();
        return ReadValue(r, *out);
    } else if constexpr (IsUniquePtr<T>::value) {
        if (r.Peek() == Token::Null) {
            out.reset();
            return r.ReadNull();
        }
        if (!out) out = std::make_unique<typename T::element_type>();
        return ReadValue(r, *out);
    } else if constexpr (IsVector<T>::value) {
        auto tok = r.Peek();
        if (tok == Token::Null) {
            out.clear();
            return r.ReadNull();
        }
        if (tok != Token::Array) return r.Fail("array expected");
        return r.ReadArray([&](size_t i) {
            typename T::value_type element{};
            if (!ReadValue(r, element)) return false;
            if (i < out.size())
                out[i] = std::move(element);
            else
                out.push_back(std::move(element));
            return true;
        });
    } else if constexpr (Map<T>) {
        return ReadMap(r, out);
    } else if constexpr (Record<T>) {
        auto tok = r.Peek();
        if (tok == Token::Null) {
            // No object: the record goes back to its constructor's values.
            if constexpr (std::is_move_assignable_v<T>) {
                out = T{};
                return r.ReadNull();
            } else {
                return r.Fail("record expected");
            }
        }
        if (tok != Token::Object) return r.Fail("object expected");
        const auto& table = RecordTable<T>::Get();
        return r.ReadObject([&](const std::string& name) {
            const auto* read = table.Find(name);
            return read ? (*read)(r, out) : r.SkipValue();
        });
    } else {
        static_assert(kAlwaysFalse<T>, "type not supported by the JSON text form");
    }
}

}  // namespace detail

template <class T>
std::optional<std::string> ToJson(const T& record, std::string*) {
    // Room for what the last text of this type took, so the save grows its buffer once.
    static thread_local size_t lastSize = 256;
    JsonWriter w(false);
    w.Reserve(lastSize + lastSize / 8);
    detail::WriteValue(w, record);
    lastSize = w.text().size();
    return std::move(w.text());
}

template <class T>
std::optional<std::string> ToJsonIndented(const T& record, std::string*) {
    JsonWriter w(true);
    detail::WriteValue(w, record);
    return std::move(w.text());
}

template <class T>
std::unique_ptr<T> FromJson(std::string_view text, std::string* error) {
    JsonReader r(text);
    r.SkipBom();
    auto tok = r.Peek();
    if (tok == JsonReader::Token::Null || tok == JsonReader::Token::End) {
        if (error) *error = tok == JsonReader::Token::Null ? "null" : "empty text";
        return nullptr;
    }
    auto out = std::make_unique<T>();
    // Text after the first complete value is ignored.
    if (!detail::ReadValue(r, *out) || !r.ok()) {
        if (error) *error = r.error().empty() ? std::string("bad value") : r.error();
        return nullptr;
    }
    return out;
}

}  // namespace platform::json
