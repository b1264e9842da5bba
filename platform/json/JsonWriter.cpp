// The writer of the save file's JSON text form: layout, number forms and string escapes.
#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>

#include "platform/json/Json.h"

namespace platform::json {

// While p_ is set it marks the used length; when it is null the buffer has been trimmed and its
// size is the used length. At least doubling keeps many small writes cheap, and both pointers are
// set again because resize may move the bytes.
void JsonWriter::Grow(size_t n) {
    size_t used = p_ ? static_cast<size_t>(p_ - out_.data()) : out_.size();
    size_t want = std::max(used + n, out_.size() * 2);
    out_.resize(std::max<size_t>(want, 256));
    p_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

// Before the first write both pointers are null, so the room counts as 0 and any non-zero request
// allocates.
void JsonWriter::Reserve(size_t bytes) {
    if (static_cast<size_t>(end_ - p_) < bytes) Grow(bytes);
}

// Trims the spare tail and returns out_ itself, not a copy. A later write sizes it up again, so
// call this again before reading the string.
std::string& JsonWriter::text() {
    if (p_) {
        out_.resize(static_cast<size_t>(p_ - out_.data()));
        p_ = end_ = nullptr;  // the next write sizes the buffer again
    }
    return out_;
}

void JsonWriter::NewLine(size_t depth) {
    if (!indented_) return;
    Ensure(depth * 2 + 1);
    *p_++ = '\n';
    std::memset(p_, ' ', depth * 2);
    p_ += depth * 2;
}

// Writes what must stand before a value or key. After a key that is nothing: Key already wrote the
// comma and line break, and the flag is used up here.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (empty_.empty()) return;
    if (!empty_.back()) Put(',');
    empty_.back() = false;
    NewLine(empty_.size());
}

void JsonWriter::BeginObject() {
    BeforeValue();
    Put('{');
    empty_.push_back(true);
}

// Needs an open level. The level is popped before NewLine so that the bracket lines up with its
// parent, and an empty container stays "{}" or "[]" with no line break inside.
void JsonWriter::Close(char c) {
    bool empty = empty_.back();
    empty_.pop_back();
    if (!empty) NewLine(empty_.size());
    Put(c);
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
    BeforeValue();
    Put('[');
    empty_.push_back(true);
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    // Six bytes an input byte at worst, two quotes and the two characters of ": ".
    Ensure(name.size() * 6 + 4);
    p_ = WriteString(p_, name, !indented_);
    Put(indented_ ? std::string_view(": ") : std::string_view(":"));
    afterKey_ = true;
}

void JsonWriter::RawKey(std::string_view name) {
    BeforeValue();
    Ensure(name.size() + 4);
    *p_++ = '"';
    std::memcpy(p_, name.data(), name.size());
    p_ += name.size();
    *p_++ = '"';
    *p_++ = ':';
    if (indented_) *p_++ = ' ';
    afterKey_ = true;
}

void JsonWriter::Null() {
    BeforeValue();
    Put("null");
}

void JsonWriter::Bool(bool v) {
    BeforeValue();
    Put(v ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::Int(int64_t v) {
    BeforeValue();
    // The longest 64-bit values, such as -9223372036854775808, take 20 characters.
    Ensure(24);
    p_ = std::to_chars(p_, end_, v).ptr;
}

void JsonWriter::UInt(uint64_t v) {
    BeforeValue();
    Ensure(24);
    p_ = std::to_chars(p_, end_, v).ptr;
}

void JsonWriter::Double(double v) {
    BeforeValue();
    Ensure(kMaxDouble);
    p_ = WriteDouble(p_, v);
}

void JsonWriter::Float(float v) {
    BeforeValue();
    Ensure(kMaxDouble);
    p_ = WriteDouble(p_, FloatToDecimalDouble(v));
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    Ensure(utf8.size() * 6 + 2);
    p_ = WriteString(p_, utf8, !indented_);
}

void JsonWriter::RawString(std::string_view text) {
    BeforeValue();
    Ensure(text.size() + 2);
    *p_++ = '"';
    std::memcpy(p_, text.data(), text.size());
    p_ += text.size();
    *p_++ = '"';
}

// Takes rounded digits and an exponent from to_chars, then lays them out itself. For 1500 the
// digits are "15" and the exponent 3, which prints as 1500.0; zero prints as 0.0.
char* JsonWriter::WriteDouble(char* p, double v) {
    // Copies to p without moving it, so the result must be assigned or returned.
    auto put = [&](std::string_view t) {
        std::memcpy(p, t.data(), t.size());
        return p + t.size();
    };
    if (std::isnan(v)) return put("NaN");
    if (std::isinf(v)) return put(v > 0 ? "Infinity" : "-Infinity");
    // Correctly rounded to 15 significant digits: "d.dddddddddddddde[+-]XX".
    char sci[40];
    // Precision 14 counts the digits after the point, which makes 15 with the one before it.
    auto r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14);
    const char* q = sci;
    bool neg = *q == '-';
    if (neg) ++q;
    char digits[16];
    int n = 0;
    for (; q < r.ptr && *q != 'e'; ++q)
        if (*q != '.') digits[n++] = *q;
    // The exponent: 'e', a sign, two or three digits.
    int exp = 0;
    // The exponent is read after rounding, so 999999999999999.9 arrives as 1.00000000000000e+15
    // and prints as 1E+15.
    for (const char* e = q + 2; e < r.ptr; ++e) exp = exp * 10 + (*e - '0');
    if (q[1] == '-') exp = -exp;
    while (n > 1 && digits[n - 1] == '0') --n;
    if (neg) *p++ = '-';
    bool point = false;
    if (exp >= -4 && exp <= 14) {
        if (exp >= 0) {
            // Puts back the zeros trimmed from the digits where they stand before the decimal
            // point.
            for (int i = 0; i <= exp; ++i) *p++ = i < n ? digits[i] : '0';
            if (n > exp + 1) {
                *p++ = '.';
                point = true;
                for (int i = exp + 1; i < n; ++i) *p++ = digits[i];
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            point = true;
            // For 0.00025 the exponent is -4, so three zeros go before "25".
            for (int i = 0; i < -exp - 1; ++i) *p++ = '0';
            for (int i = 0; i < n; ++i) *p++ = digits[i];
        }
    } else {
        point = true;  // the exponent's 'E'
        *p++ = digits[0];
        if (n > 1) {
            *p++ = '.';
            for (int i = 1; i < n; ++i) *p++ = digits[i];
        }
        *p++ = 'E';
        *p++ = exp < 0 ? '-' : '+';
        int a = exp < 0 ? -exp : exp;
        // The exponent has at least two digits: 5E-07, but 1E+100.
        if (a < 10) *p++ = '0';
        p = std::to_chars(p, p + 4, a).ptr;
    }
    if (!point) p = put(".0");
    return p;
}

void JsonWriter::AppendDouble(std::string& out, double v) {
    char buf[kMaxDouble];
    out.append(buf, WriteDouble(buf, v));
}

std::string JsonWriter::FormatDouble(double v) {
    std::string s;
    AppendDouble(s, v);
    return s;
}

// Widening 0.1f directly would print 0.100000001490116; rounding to 7 digits and parsing that text
// gives 0.1. The price is that 16777216 becomes 16777220.
double JsonWriter::FloatToDecimalDouble(float v) {
    // The decimal step holds magnitudes below about 7.9E+28; beyond it (the largest and
    // smallest float among them) and for infinities and NaN the float goes to double directly.
    constexpr float kDecimalLimit = 7.9228162e28f;
    if (!std::isfinite(v) || std::fabs(v) >= kDecimalLimit) return static_cast<double>(v);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

std::string JsonWriter::FormatFloat(float v) { return FormatDouble(FloatToDecimalDouble(v)); }

namespace {

// Decodes one code point of UTF-8 at s[i] (lone surrogates in their 3-byte form accepted);
// U+FFFD and one byte for an invalid sequence.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // Gives -1 both past the end and for a byte that is no continuation, so a cut sequence is
    // never read beyond s.
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size()) return -1;
        auto c = static_cast<unsigned char>(s[i + k]);
        return (c & 0xC0) == 0x80 ? (c & 0x3F) : -1;
    };
    if (b >= 0xC2 && b <= 0xDF) {
        int c1 = cont(1);
        if (c1 >= 0) {
            i += 2;
            return static_cast<char32_t>(((b & 0x1F) << 6) | c1);
        }
    } else if (b >= 0xE0 && b <= 0xEF) {
        int c1 = cont(1), c2 = cont(2);
        if (c1 >= 0 && c2 >= 0) {
            char32_t cp = ((b & 0x0F) << 12) | (c1 << 6) | c2;
            // Turns away overlong forms: E0 80 80 would decode to 0.
            if (cp >= 0x800) {
                i += 3;
                return cp;
            }
        }
    } else if (b >= 0xF0 && b <= 0xF4) {
        int c1 = cont(1), c2 = cont(2), c3 = cont(3);
        if (c1 >= 0 && c2 >= 0 && c3 >= 0) {
            char32_t cp = ((b & 0x07) << 18) | (c1 << 12) | (c2 << 6) | c3;
            if (cp >= 0x10000 && cp <= 0x10FFFF) {
                i += 4;
                return cp;
            }
        }
    }
    // Only the lead byte is used up, so the bytes after it are decoded afresh: a cut E2 82 gives
    // two U+FFFD. i grows on every path, which lets the loop in WriteString end.
    i += 1;
    return 0xFFFD;
}

char* AppendUnit(char* p, unsigned unit) {
    static const char hex[] = "0123456789abcdef";
    *p++ = '\\';
    *p++ = 'u';
    *p++ = hex[(unit >> 12) & 15];
    *p++ = hex[(unit >> 8) & 15];
    *p++ = hex[(unit >> 4) & 15];
    *p++ = hex[unit & 15];
    return p;
}

}  // namespace

namespace {

// Characters written as they are: printable ASCII but for the quote, the backslash and the space.
constexpr bool Plain(unsigned char c) { return c > 0x20 && c < 0x7F && c != '"' && c != '\\'; }

}  // namespace

// Does not check for room; the caller must have made it. Plain runs are copied whole, other ASCII
// goes through the switch, and the rest is decoded and escaped. Here put does move p along, unlike
// the one in WriteDouble.
char* JsonWriter::WriteString(char* p, std::string_view s, bool dropSpaces) {
    auto put = [&](const char* t, size_t len) {
        std::memcpy(p, t, len);
        p += len;
    };
    *p++ = '"';
    size_t i = 0;
    while (i < s.size()) {
        // Runs of plain characters go in one copy.
        size_t run = i;
        while (run < s.size() && Plain(static_cast<unsigned char>(s[run]))) ++run;
        if (run > i) {
            put(s.data() + i, run - i);
            i = run;
            if (i == s.size()) break;
        }
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
                case '"':
                    put("\\\"", 2);
                    break;
                case '\\':
                    put("\\\\", 2);
                    break;
                case 0x07:
                    put("\\a", 2);
                    break;
                case 0x08:
                    put("\\b", 2);
                    break;
                case 0x0C:
                    put("\\f", 2);
                    break;
                // The line feed becomes a backslash and an n, so deleting raw line feeds from the
                // indented text leaves it in place.
                case 0x0A:
                    put("\\n", 2);
                    break;
                case 0x0D:
                    put("\\r", 2);
                    break;
                case 0x09:
                    put("\\t", 2);
                    break;
                case 0x00:
                    put("\\0", 2);
                    break;
                case ' ':
                    if (!dropSpaces) *p++ = ' ';
                    break;
                default:
                    *p++ = static_cast<char>(c);
            }
            continue;
        }
        // At most 4 input bytes give two escapes of 6: never more than 6 a byte.
        char32_t cp = DecodeUtf8(s, i);
        if (cp <= 0xFFFF) {
            p = AppendUnit(p, cp);
        } else {
            cp -= 0x10000;
            p = AppendUnit(p, 0xD800 + (cp >> 10));
            p = AppendUnit(p, 0xDC00 + (cp & 0x3FF));
        }
    }
    *p++ = '"';
    return p;
}

// Sizes out for the worst case and cuts it back to what was written. s must not view out, whose
// bytes the resize may move.
void JsonWriter::AppendString(std::string& out, std::string_view s, bool dropSpaces) {
    size_t at = out.size();
    out.resize(at + s.size() * 6 + 2);
    char* end = WriteString(out.data() + at, s, dropSpaces);
    out.resize(static_cast<size_t>(end - out.data()));
}

// Deletes inside quotes as well, while tabs and carriage returns stay: { "a b": 1 } becomes
// {"ab":1}.
std::string RemoveSpacesAndLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

}  // namespace platform::json
