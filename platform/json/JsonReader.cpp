// Tokens of the JSON text form: comments, numbers (integers as 64-bit, the rest as double),
// strings with their escapes, literals, and the skipping of values that no record declares.
#include "platform/json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform::json {

// Only the first failure is recorded, with the offset where it happened; callers further out may
// fail again with a vaguer message and do not overwrite it. The result is always false, so that it
// can be returned directly or follow "||".
bool JsonReader::Fail(std::string_view what) {
    if (error_.empty()) {
        error_.assign(what);
        error_ += " at offset ";
        error_ += std::to_string(pos_);
    }
    return false;
}

// Has to run before the first Peek, which would take the mark's first byte for an invalid token.
// Elsewhere than at offset 0 the mark is not skipped.
void JsonReader::SkipBom() {
    if (pos_ == 0 && text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

// Comments count as space, so they may stand wherever a token may start. The result is false after
// an earlier failure or at a malformed comment, and callers must then stop.
bool JsonReader::SkipSpace() {
    if (!ok()) return false;
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            ++pos_;
        } else if (c == '/') {
            if (pos_ + 1 >= text_.size()) return Fail("bad comment");
            char n = text_[pos_ + 1];
            if (n == '/') {
                size_t end = text_.find('\n', pos_ + 2);
                // A line comment on the last line needs no line feed; it simply ends the text.
                pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else if (n == '*') {
                size_t end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) return Fail("unterminated comment");
                pos_ = end + 2;
            } else {
                return Fail("bad comment");
            }
        } else {
            break;
        }
    }
    return true;
}

// Moves on only when the whole word is there, so alternatives can be tried one after another from
// the same position. Near the end substr gives a shorter piece, which cannot be equal.
bool JsonReader::Match(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
}

bool JsonReader::Expect(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return Fail(std::string("'") + c + "' expected");
}

// Nesting of exactly kMaxDepth is accepted and one level more fails, which bounds the recursion of
// nested values. NoteName uses the depth counted here, less one, as its index.
bool JsonReader::Enter() {
    if (++depth_ > kMaxDepth) return Fail("nesting too deep");
    return true;
}

// Judges a value by its first character and consumes nothing but space and comments. True for a
// text starting with "t" is therefore only a forecast; the matching read method checks the rest.
// Invalid stands both for an unknown character and for a failure already recorded.
JsonReader::Token JsonReader::Peek() {
    if (!SkipSpace()) return Token::Invalid;
    if (pos_ >= text_.size()) return Token::End;
    switch (text_[pos_]) {
        case '{':
            return Token::Object;
        case '[':
            return Token::Array;
        case '"':
            return Token::String;
        case 't':
            return Token::True;
        case 'f':
            return Token::False;
        case 'n':
            return Token::Null;
        // The letters begin "Infinity" and "NaN". A leading "+" or "." does not start a number.
        case '-':
        case 'I':
        case 'N':
            return Token::Number;
        default:
            return text_[pos_] >= '0' && text_[pos_] <= '9' ? Token::Number : Token::Invalid;
    }
}

bool JsonReader::ReadNull() {
    if (!SkipSpace()) return false;
    return Match("null") || Fail("null expected");
}

bool JsonReader::ReadBool(bool& out) {
    if (!SkipSpace()) return false;
    if (Match("true")) {
        out = true;
        return true;
    }
    if (Match("false")) {
        out = false;
        return true;
    }
    return Fail("true or false expected");
}

namespace {

// The significant digits of a decimal literal (no sign) and the decimal exponent of its
// leading digit: "0.0125e3" gives "125" and 1.
void DecimalShape(std::string_view lit, std::string& digits, long& sciExp) {
    digits.clear();
    // Digits before the point, counted from the first significant one. For a value below one it
    // goes negative instead, by one for each zero directly behind the point.
    long intDigits = 0;
    bool inFraction = false;
    size_t i = 0;
    for (; i < lit.size() && lit[i] != 'e' && lit[i] != 'E'; ++i) {
        char c = lit[i];
        if (c == '.') {
            inFraction = true;
        } else if (digits.empty() && c == '0') {
            if (inFraction) --intDigits;
        } else {
            digits += c;
            if (!inFraction) ++intDigits;
        }
    }
    long exp = 0;
    if (i < lit.size()) {
        ++i;
        bool neg = false;
        if (i < lit.size() && (lit[i] == '+' || lit[i] == '-')) neg = lit[i++] == '-';
        // The cap keeps absurdly long exponents from overflowing: the largest intermediate value
        // is 1000000009, which fits even a 32-bit long.
        for (; i < lit.size(); ++i) exp = std::min(exp * 10 + (lit[i] - '0'), 100000000L);
        if (neg) exp = -exp;
    }
    // For "0.0125e3" the one zero behind the point gives intDigits -1 and the exponent is 3, so
    // the result is -1 - 1 + 3 = 1, matching 1.25e1.
    sciExp = intDigits - 1 + exp;
}

// True when a literal that overflowed lies at or below 1.79769313486232E+308, the 15-digit
// text of the largest double, so that this text reads back.
bool WithinLargestDoubleText(const std::string& digits, long sciExp) {
    // With a leading digit that is not zero, a different exponent settles the comparison; the
    // digits matter only at 308.
    if (sciExp != 308) return sciExp < 308;
    static constexpr std::string_view kLimit = "179769313486232";
    // The shorter side is padded with zeros, so extra trailing zeros in the literal change
    // nothing, while any other extra digit puts it above the limit. "18" already fails at its
    // second digit, 8 against 7.
    for (size_t k = 0; k < std::max(digits.size(), kLimit.size()); ++k) {
        char a = k < digits.size() ? digits[k] : '0';
        char b = k < kLimit.size() ? kLimit[k] : '0';
        if (a != b) return a < b;
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Walks the literal by the grammar first and converts afterwards, since from_chars alone would
// accept forms refused here, such as "1." or "inf". isDouble tells the caller which of i and d was
// set. A point or an exponent makes a double even of a whole number: "1e2" is 100.0.
bool JsonReader::ReadNumber(Number& out) {
    if (!SkipSpace()) return false;
    size_t start = pos_;
    bool neg = pos_ < text_.size() && text_[pos_] == '-';
    if (neg) ++pos_;
    if (Match("Infinity")) {
        out.isDouble = true;
        out.d = neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    // Only the unsigned spelling is accepted; "-NaN" goes on to the digit check and fails there.
    if (!neg && Match("NaN")) {
        out.isDouble = true;
        out.d = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    auto digits = [&] {
        size_t from = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        return pos_ > from;
    };
    if (pos_ < text_.size() && text_[pos_] == '0') {
        // A zero may only stand alone before the point or exponent: "0" and "0.5" pass, "07" does
        // not.
        ++pos_;
        if (pos_ < text_.size() && IsDigit(text_[pos_])) return Fail("leading zero in number");
    } else if (!digits()) {
        return Fail("number expected");
    }
    bool isDouble = false;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        isDouble = true;
        if (!digits()) return Fail("digits expected after '.'");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        isDouble = true;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (!digits()) return Fail("digits expected in exponent");
    }
    // The slice starts at the minus sign, if there is one, which from_chars handles itself.
    std::string_view lit = text_.substr(start, pos_ - start);
    out.isDouble = isDouble;
    if (!isDouble) {
        auto r = std::from_chars(lit.data(), lit.data() + lit.size(), out.i);
        // An integer too large for 64 bits is an error and is not turned into a double, which
        // would silently lose digits.
        if (r.ec != std::errc()) return Fail("integer out of range");
        return true;
    }
    auto r = std::from_chars(lit.data(), lit.data() + lit.size(), out.d);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large fails, but for the text of the largest double.
        std::string sig;
        long sciExp = 0;
        // from_chars leaves its output untouched when out of range and does not say in which
        // direction, so the size is worked out from the text. The sign is cut off here and put
        // back below.
        DecimalShape(lit.substr(neg ? 1 : 0), sig, sciExp);
        double mag = 0.0;
        // A negative exponent means underflow: "1e-400" becomes 0, and "-1e-400" becomes negative
        // zero. Otherwise the literal overflowed and survives only up to the limit text, which
        // reads as the largest double.
        if (sciExp >= 0) {
            if (!WithinLargestDoubleText(sig, sciExp)) return Fail("number out of range");
            mag = std::numeric_limits<double>::max();
        }
        out.d = neg ? -mag : mag;
        return true;
    }
    if (r.ec != std::errc()) return Fail("bad number");
    return true;
}

bool JsonReader::ReadHex4(unsigned& unit) {
    // This one check covers the four reads in the loop. The "u" has already been consumed by the
    // caller.
    if (pos_ + 4 > text_.size()) return Fail("bad \\u escape");
    unit = 0;
    for (int k = 0; k < 4; ++k) {
        char c = text_[pos_++];
        // Each digit pushes the earlier ones up by four bits, so "00e9" ends as 0xE9.
        unit <<= 4;
        if (c >= '0' && c <= '9')
            unit |= c - '0';
        else if (c >= 'a' && c <= 'f')
            unit |= c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            unit |= c - 'A' + 10;
        else
            return Fail("bad \\u escape");
    }
    return true;
}

namespace {

// Writes the shortest form for the code point: 0x20AC takes three bytes, E2 82 AC. Surrogates are
// not refused but go through the three-byte branch, which ReadString relies on for lone ones.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Well-formed UTF-8 only: no stray continuation bytes, overlong forms, surrogates or code
// points past U+10FFFF. What the reader takes in, the writer can write back unchanged.
bool ValidUtf8(std::string_view s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // Past the end this yields 0, which is no continuation byte, so a sequence cut short fails
        // the normal test without a separate length check.
        auto at = [&](size_t k) { return i + k < n ? static_cast<unsigned char>(s[i + k]) : 0u; };
        auto cont = [](unsigned c) { return (c & 0xC0) == 0x80; };
        // C0 and C1 are left out because they could only begin overlong forms. They reach the last
        // branch, together with stray continuation bytes and F5 and above.
        if (b >= 0xC2 && b <= 0xDF) {
            if (!cont(at(1))) return false;
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            unsigned c1 = at(1);
            if (!cont(c1) || !cont(at(2))) return false;
            if (b == 0xE0 && c1 < 0xA0) return false;  // overlong
            if (b == 0xED && c1 >= 0xA0) return false;  // a surrogate
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            unsigned c1 = at(1);
            if (!cont(c1) || !cont(at(2)) || !cont(at(3))) return false;
            if (b == 0xF0 && c1 < 0x90) return false;  // overlong
            if (b == 0xF4 && c1 >= 0x90) return false;  // past U+10FFFF
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

// Copies the stretches between quotes and backslashes whole and decodes only the escapes.
// Unescaped control characters such as line feeds are taken as they are. On failure the output may
// hold the part read so far.
bool JsonReader::ReadString(std::string& out) {
    out.clear();
    if (!SkipSpace()) return false;
    if (!Expect('"')) return false;
    for (;;) {
        size_t stop = text_.find_first_of("\"\\", pos_);
        if (stop == std::string_view::npos) {
            pos_ = text_.size();
            return Fail("unterminated string");
        }
        std::string_view raw = text_.substr(pos_, stop - pos_);
        // Checking stretch by stretch is enough: quote and backslash are ASCII and cannot occur
        // inside a multi-byte sequence, so a sequence that spans a cut is malformed anyway.
        if (!ValidUtf8(raw)) return Fail("invalid UTF-8 in string");
        out.append(raw);
        pos_ = stop + 1;
        if (text_[stop] == '"') return true;
        if (pos_ >= text_.size()) return Fail("unterminated string");
        char e = text_[pos_++];
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'a':
                out += '\a';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '0':
                out += '\0';
                break;
            case 'u': {
                unsigned unit = 0;
                if (!ReadHex4(unit)) return false;
                // A high surrogate followed by an escaped low one is one code point; a lone
                // surrogate is kept in its 3-byte form so that it writes back the same.
                if (unit >= 0xD800 && unit <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
                    size_t save = pos_;
                    pos_ += 2;
                    unsigned low = 0;
                    if (!ReadHex4(low)) return false;
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                        break;
                    }
                    // The second escape was no low surrogate, so it is handed back and the loop
                    // reads it as a character of its own. The first is then written alone below.
                    pos_ = save;
                }
                AppendUtf8(out, unit);
                break;
            }
            default:
                // Steps back so that the reported offset is that of the unknown escape letter.
                --pos_;
                return Fail("bad escape");
        }
    }
}

// Refuses a name already noted at the same depth. The names are kept by nesting level, so an inner
// object may reuse a name of the object around it. Enter must have been called first, or the index
// would be out of range.
bool JsonReader::NoteName(const std::string& name) {
    Names& n = names_[depth_ - 1];
    constexpr size_t kLinear = 24;
    if (n.list.size() < kLinear) {
        for (const auto& s : n.list)
            if (s == name) return Fail("duplicate member name");
        n.list.push_back(name);
        // Small objects get by with a linear scan. When the 24th name arrives, all of them are
        // copied into the set; without that, a later repeat of an early name would go unnoticed.
        // The list then stays at 24, which sends further names to the set.
        if (n.list.size() == kLinear) n.set.insert(n.list.begin(), n.list.end());
        return true;
    }
    if (!n.set.insert(name).second) return Fail("duplicate member name");
    return true;
}

// Skipping uses the same read methods as real members, so a malformed value fails the whole text
// even under a name that no record declares. Objects and arrays recurse through the callbacks.
bool JsonReader::SkipValue() {
    switch (Peek()) {
        case Token::Object:
            return ReadObject([this](const std::string&) { return SkipValue(); });
        case Token::Array:
            return ReadArray([this](size_t) { return SkipValue(); });
        case Token::String:
            // The text is thrown away; reusing one buffer saves an allocation for each skipped
            // string.
            return ReadString(scratch_);
        case Token::Number: {
            Number n;
            return ReadNumber(n);
        }
        case Token::True:
        case Token::False: {
            bool b;
            return ReadBool(b);
        }
        case Token::Null:
            return ReadNull();
        case Token::End:
            return Fail("unexpected end of text");
        default:
            // Also reached when Peek itself failed, for instance on a bad comment; Fail then keeps
            // that earlier message.
            return Fail("value expected");
    }
}

}  // namespace platform::json
