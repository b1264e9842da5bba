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
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace platform::json
