// The writer of the save file's JSON text form: layout, number forms and string escapes.
#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/json/Json.h"

namespace platform::json {

void JsonWriter::NewLine(size_t depth) {
    if (!indented_) return;
    out_ += '\n';
    out_.append(depth * 2, ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (stack_.empty()) return;
    if (!stack_.back().empty) out_ += ',';
    stack_.back().empty = false;
    NewLine(stack_.size());
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    stack_.push_back({});
}

void JsonWriter::Close(char c) {
    bool empty = stack_.back().empty;
    stack_.pop_back();
    if (!empty) NewLine(stack_.size());
    out_ += c;
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    stack_.push_back({});
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendString(out_, name, !indented_);
    out_ += indented_ ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Bool(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
}

void JsonWriter::Int(int64_t v) {
    BeforeValue();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void JsonWriter::UInt(uint64_t v) {
    BeforeValue();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

void JsonWriter::Double(double v) {
    BeforeValue();
    AppendDouble(out_, v);
}

void JsonWriter::Float(float v) {
    BeforeValue();
    AppendDouble(out_, FloatToDecimalDouble(v));
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    AppendString(out_, utf8, !indented_);
}

void JsonWriter::AppendDouble(std::string& out, double v) {
    if (std::isnan(v)) {
        out += "NaN";
        return;
    }
    if (std::isinf(v)) {
        out += v > 0 ? "Infinity" : "-Infinity";
        return;
    }
    // Correctly rounded to 15 significant digits: "d.dddddddddddddde[+-]XX".
    char sci[40];
    auto r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14);
    const char* p = sci;
    bool neg = *p == '-';
    if (neg) ++p;
    char digits[16];
    int n = 0;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    // The exponent: 'e', a sign, two or three digits.
    int exp = 0;
    for (const char* q = p + 2; q < r.ptr; ++q) exp = exp * 10 + (*q - '0');
    if (p[1] == '-') exp = -exp;
    while (n > 1 && digits[n - 1] == '0') --n;
    if (neg) out += '-';
    size_t start = out.size();
    if (exp >= -4 && exp <= 14) {
        if (exp >= 0) {
            for (int i = 0; i <= exp; ++i) out += i < n ? digits[i] : '0';
            if (n > exp + 1) {
                out += '.';
                out.append(digits + exp + 1, n - exp - 1);
            }
        } else {
            out += "0.";
            out.append(-exp - 1, '0');
            out.append(digits, n);
        }
    } else {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits + 1, n - 1);
        }
        out += 'E';
        out += exp < 0 ? '-' : '+';
        int a = exp < 0 ? -exp : exp;
        if (a < 10) out += '0';
        out += std::to_string(a);
    }
    if (out.find_first_of(".eE", start) == std::string::npos) out += ".0";
}

std::string JsonWriter::FormatDouble(double v) {
    std::string s;
    AppendDouble(s, v);
    return s;
}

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
    i += 1;
    return 0xFFFD;
}

void AppendUnit(std::string& out, unsigned unit) {
    static const char hex[] = "0123456789abcdef";
    char buf[6] = {'\\',          'u', hex[(unit >> 12) & 15], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15],
                   hex[unit & 15]};
    out.append(buf, 6);
}

}  // namespace

void JsonWriter::AppendString(std::string& out, std::string_view s, bool dropSpaces) {
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case 0x07:
                    out += "\\a";
                    break;
                case 0x08:
                    out += "\\b";
                    break;
                case 0x0C:
                    out += "\\f";
                    break;
                case 0x0A:
                    out += "\\n";
                    break;
                case 0x0D:
                    out += "\\r";
                    break;
                case 0x09:
                    out += "\\t";
                    break;
                case 0x00:
                    out += "\\0";
                    break;
                case ' ':
                    if (!dropSpaces) out += ' ';
                    break;
                default:
                    out += static_cast<char>(c);
            }
            continue;
        }
        char32_t cp = DecodeUtf8(s, i);
        if (cp <= 0xFFFF) {
            AppendUnit(out, cp);
        } else {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        }
    }
    out += '"';
}

std::string RemoveSpacesAndLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

}  // namespace platform::json
