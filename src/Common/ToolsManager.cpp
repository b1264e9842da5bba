/*
 * Formats numbers, durations and request addresses as text, and parses text back into numbers.
 * Number formatting goes through Decimal: ToDecimal fixes the significant digits, RoundTo shortens
 * them in decimal, and a text helper lays them out, so no later step returns to binary floating
 * point. NumFormat2 picks the layout by the length of the whole part, and NumFormat only trims its
 * result. GetUrl reads the player state at the moment of the call and fills the address through
 * EscapeUrlValue and FormatText.
 */
#include "Common/ToolsManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "platform/services/Http.h"
#include "platform/services/Random.h"

namespace {

// A non-negative decimal: value = 0.digits x 10^point; no digits is zero.
struct Decimal {
    std::string digits;
    int point = 0;
};

// Keeps one form per value: 1000 is held as digits "1" with point 4, and zero as no digits with
// point 0. The readers rely on this and put the dropped zeros back themselves.
void TrimZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// The first sig significant digits of v >= 0, correctly rounded from its binary value.
Decimal ToDecimal(double v, int sig) {
    Decimal d;
    if (v == 0) return d;
    char buf[64];
    // Scientific form has one digit before the point, so sig digits in all need a precision of sig
    // - 1.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, sig - 1);
    const std::string_view text(buf, res.ptr - buf);
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    int exp = 0;
    std::string_view ex = text.substr(e + 1);
    const bool negExp = ex.front() == '-';
    // std::from_chars accepts no leading plus sign, so the sign is taken off and applied
    // separately.
    if (ex.front() == '+' || ex.front() == '-') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), exp);
    // Scientific form keeps one digit before the point and Decimal none, hence the extra 1: 1234.5
    // has exponent 3 and gets digits "12345" with point 4.
    d.point = (negExp ? -exp : exp) + 1;
    TrimZeros(d);
    return d;
}

// Keeps the first n digits, rounding half away from zero on the digit after them.
void RoundTo(Decimal& d, int n) {
    if (n >= static_cast<int>(d.digits.size())) return;
    // The cut lies at least one place before the first digit, so the digit that decides the
    // rounding is an implied 0 and the value becomes zero.
    if (n < 0) {
        d = {};
        return;
    }
    const bool up = d.digits[n] >= '5';
    d.digits.resize(n);
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        // The carry ran out of the front. 9.996 cut to three digits turns 999 into 000, then gains
        // a 1 and a higher point, giving 10. With n = 0 the digits are empty here, and 0.006 at
        // two decimals becomes 0.01.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            ++d.digits[i];
        }
    }
    TrimZeros(d);
}

// Positions outside the stored digits read as 0, which covers both trimmed trailing zeros and the
// places between the decimal point and the first digit.
char DigitAt(const Decimal& d, int pos) {
    return pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[pos] : '0';
}

std::string IntegerPart(const Decimal& d) {
    if (d.digits.empty() || d.point <= 0) return "0";
    std::string s;
    for (int i = 0; i < d.point; ++i) s.push_back(DigitAt(d, i));
    return s;
}

// "F0": rounded to a whole number.
std::string WholeText(Decimal d) {
    RoundTo(d, d.point);
    return IntegerPart(d);
}

// "N2" below 1000: two decimals, no group separators.
std::string TwoDecimals(Decimal d) {
    RoundTo(d, d.point + 2);
    std::string s = IntegerPart(d);
    s.push_back('.');
    // point may be negative here: 0.05 has digits "5" and point -1, so positions -1 and 0 give
    // "05".
    s.push_back(DigitAt(d, d.point));
    s.push_back(DigitAt(d, d.point + 1));
    return s;
}

// "G<p>": p significant digits, no trailing zeros, exponent form when the point lies beyond
// the digits or more than three places before them.
std::string GeneralText(Decimal d, int p) {
    RoundTo(d, p);
    if (d.digits.empty()) return "0";
    const int len = static_cast<int>(d.digits.size());
    std::string s;
    // With p = 3, 12345 is rounded to digits "123" with point 5 and prints as "1.23E+04".
    if (d.point > p || d.point < -3) {
        s.push_back(d.digits[0]);
        if (len > 1) s += "." + d.digits.substr(1);
        const int exp = d.point - 1;
        s += exp < 0 ? "E-" : "E+";
        const int a = std::abs(exp);
        if (a < 10) s.push_back('0');
        s += std::to_string(a);
    } else if (d.point <= 0) {
        s = "0." + std::string(-d.point, '0') + d.digits;
    } else if (d.point >= len) {
        s = d.digits + std::string(d.point - len, '0');
    } else {
        s = d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
    }
    return s;
}

// Lets NumFormat2 drop the sign of a value that rounds to nothing, so -0.001 shows as "0.00".
bool IsZeroText(const std::string& s) { return s.find_first_not_of("0.") == std::string::npos; }

// The unit table, when the player state exists and asks for units.
const NumberSystemConfig* UnitTable() {
    // Null is a normal answer here: NumFormat2 then writes large numbers in the general form.
    UserControl* uc = UserControl::Instance;
    if (!uc || !uc->GetSData() || uc->GetSData()->SNumericalUnits == 1) return nullptr;
    return GameConfig::Instance ? &GameConfig::Instance->m_NumberSystemConfig : nullptr;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string PadTwo(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

// Splits at each backtick and keeps empty parts, so the result has at least one entry, even for
// empty text.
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

// std::to_chars without a precision writes the shortest text that reads back as the same double.
std::string ToolsManager::DoubleToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// The text parameters are taken by value because the coroutine outlives the call that starts it.
// fun also runs after a failed request, with r.ok telling the two apart.
platform::Routine ToolsManager::GetRequest(std::string url, CallbackFun fun, int value) {
    platform::HttpResult r = co_await platform::Http::Get(url);
    if (fun) fun(r.ok, r.text, value);
}

std::string ToolsManager::GetUrl(const std::string& url, const std::string& value) {
    std::string openId;
    int64_t ingots = 0, now = 0;
    if (UserControl* uc = UserControl::Instance) {
        now = uc->GetTime();
        if (uc->GetSData()) {
            openId = uc->GetSData()->OpenID;
            ingots = std::max(0, uc->GetSData()->GoldenIngot);  // a negative balance reads as 0
        }
    }
    // The order is fixed by the placeholders: {0} is the open id, {1} the value, {2} the time and
    // {3} the ingots. Each is escaped first, so a character such as & cannot split the query.
    return FormatText(url, {EscapeUrlValue(openId), EscapeUrlValue(value), EscapeUrlValue(std::to_string(now)),
                            EscapeUrlValue(std::to_string(ingots))});
}

std::string ToolsManager::NumFormat(double num) {
    std::string s = NumFormat2(num);
    const size_t dot = s.find('.');
    // Only a tail of exactly "00" goes: "12.00" becomes "12", while "1.50" and texts ending in a
    // unit stay as they are.
    if (dot != std::string::npos && s.compare(dot + 1, std::string::npos, "00") == 0) s.resize(dot);
    return s;
}

std::string ToolsManager::NumFormat2(double num) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? "Infinity" : "-Infinity";
    // Negative numbers: the sign in front of the text of the magnitude.
    const bool negative = num < 0;
    const Decimal d = ToDecimal(std::fabs(num), 15);
    // The rounded text decides the branch, so 999.5 counts as "1000" and has four digits.
    const std::string s = WholeText(d);
    const int L = static_cast<int>(s.size());
    std::string out;
    if (L <= 3) {
        out = TwoDecimals(d);
    } else {
        const NumbaerInfo* unit = nullptr;
        // The largest multiple of three below the digit count: 12345 has L = 5, so e = 3, the head
        // is "12" and the decimals are "34". Further digits are cut off, not rounded.
        const int e = (L - 1) / 3 * 3;
        if (const NumberSystemConfig* table = UnitTable()) unit = table->GetNumberInfo(e);
        if (unit) {
            const int k = L - e;
            const std::string head = s.substr(0, k);
            const std::string f = s.substr(k, 2);
            out = f == "00" ? head + unit->abb : head + "." + f + unit->abb;
        } else {
            out = GeneralText(d, 3);
        }
    }
    if (negative && !IsZeroText(out)) out.insert(out.begin(), '-');
    return out;
}

// Writes whole seconds, rounded down, with as many fields as the duration needs: 45 gives "45",
// 125 gives "02:05", 3725 gives "01:02:05" and 90061 gives "1:01:01:01".
std::string ToolsManager::SecondToHour2(double time) {
    if (std::isnan(time)) time = 0;
    // Converting a double outside the int64_t range is undefined, so the value is clamped first;
    // NaN would pass through the clamp and is replaced before it.
    const int64_t n = static_cast<int64_t>(std::floor(std::clamp(time, -9e18, 9e18)));
    int64_t s = n, m = 0, h = 0, d = 0;
    if (n > 60) {
        s = n % 60;
        m = n / 60;
        if (n >= 3660) {
            h = n / 3600;
            m = n / 60 % 60;
            if (n >= 90000) {
                h = n / 3600 % 24;
                d = n / 86400;
            }
        }
    }
    const std::string hh = PadTwo(h), mm = PadTwo(m);
    if (h == 0 && m == 0) return std::to_string(s);
    const std::string ss = PadTwo(s);
    if (h == 0) return mm + ":" + ss;
    if (d == 0) return hh + ":" + mm + ":" + ss;
    const std::string dd = std::to_string(d);
    if (ss == "00") return dd + ":" + hh + ":" + mm + ":";
    if (mm == "00") return dd + ":" + hh + ":";
    return dd + ":" + hh + ":" + mm + ":" + ss;
}

int ToolsManager::GetDay(int64_t timestamp) { return static_cast<int>(timestamp / 86400); }

// Yields one entry per comma-separated piece, so positions are kept: "1, 2,,x" gives 1, 2, 0, 0.
std::vector<int> ToolsManager::StringToListInt(const std::string& str) {
    std::vector<int> out;
    if (str.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t comma = str.find(',', start);
        std::string_view piece(str.data() + start, (comma == std::string::npos ? str.size() : comma) - start);
        while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
        if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
        int v = 0;
        auto res = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // A piece counts only when all of it is a number that fits an int; "12a" and an
        // overflowing value become 0.
        if (res.ec != std::errc() || res.ptr != piece.data() + piece.size()) v = 0;
        out.push_back(v);
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// Reads the longest number at the start and ignores what follows, so "1.5x" gives 1.5. Leading
// blanks, other text or a value out of range give 0.
double ToolsManager::ParseDouble(const std::string& str) {
    double v = 0;
    auto res = std::from_chars(str.data(), str.data() + str.size(), v);
    return res.ec == std::errc() ? v : 0;
}

int ToolsManager::GetRandom(int min, int max) { return platform::Random::Range(min, max); }

float ToolsManager::GetRandom(float min, float max) { return platform::Random::Range(min, max); }

// Replaces {n} by args[n] and turns doubled braces into single ones. A placeholder that is
// malformed, unclosed or beyond args is copied as it stands: "{0}/{1}" with the one argument "a"
// gives "a/{1}".
std::string ToolsManager::FormatText(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out.push_back('}');
            i += 2;
        } else if (c == '{') {
            const size_t close = format.find('}', i + 1);
            size_t idx = 0;
            const char* first = format.data() + i + 1;
            const char* last = close == std::string::npos ? first : format.data() + close;
            auto res = std::from_chars(first, last, idx);
            if (close != std::string::npos && last > first && res.ec == std::errc() && res.ptr == last &&
                idx < args.size()) {
                // The scan continues in format behind the placeholder, so braces inside an
                // argument are never expanded.
                out += args[idx];
                i = close + 1;
            } else {
                out.push_back(c);
                ++i;
            }
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

std::string ToolsManager::EscapeUrlValue(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a UTF-8 character becomes several escapes. The unsigned type keeps c
    // >> 4 within 0 to 15 for bytes from 128 up; a space (32) becomes "%20".
    for (unsigned char c : value) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            out.push_back(static_cast<char>(c));
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}
