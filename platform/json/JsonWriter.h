// Writes the JSON text form of saved records: the indented print, or the same text with every
// space and line feed deleted (strings included). Number and string forms are fixed by the file.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace platform::json {

class JsonWriter {
public:
    // indented: one member or element a line, two spaces a level, "name": value.
    // Otherwise the one-line form, equal to the indented text with ' ' and '\n' deleted.
    explicit JsonWriter(bool indented) : indented_(indented) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);
    // A key known to need no escape and to hold no space (member and enumeration names).
    void RawKey(std::string_view name);
    void Null();
    void Bool(bool v);
    void Int(int64_t v);
    void UInt(uint64_t v);
    void Double(double v);
    void Float(float v);
    void String(std::string_view utf8);
    // A string value known to need no escape and to hold no space (enumeration names).
    void RawString(std::string_view text);

    bool indented() const { return indented_; }
    // The text written so far.
    std::string& text();
    void Reserve(size_t bytes);

    // At most 15 significant digits, plain for decimal exponents -4..14, else "1.5E+16";
    // ".0" appended when the text has no ".", "e" or "E"; "Infinity", "-Infinity", "NaN".
    static void AppendDouble(std::string& out, double v);
    static std::string FormatDouble(double v);
    // A float goes through its 7-significant-digit decimal, then is written as a double.
    static std::string FormatFloat(float v);
    static double FloatToDecimalDouble(float v);
    // A quoted string: UTF-16 code units above 127 as lower-case \uXXXX, the short escapes
    // \" \\ \a \b \f \n \r \t \0; dropSpaces deletes U+0020 (the one-line form).
    static void AppendString(std::string& out, std::string_view utf8, bool dropSpaces);

    // The longest text of one double.
    static constexpr size_t kMaxDouble = 32;
    // Writes the double's text at p (room for kMaxDouble); its end.
    static char* WriteDouble(char* p, double v);
    // Writes the quoted string at p (room for 6 bytes an input byte, plus 2); its end.
    static char* WriteString(char* p, std::string_view utf8, bool dropSpaces);

private:
    void BeforeValue();
    void NewLine(size_t depth);
    void Close(char c);
    // Room for n more bytes at p_.
    void Ensure(size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) Grow(n);
    }
    void Grow(size_t n);
    void Put(char c) {
        Ensure(1);
        *p_++ = c;
    }
    void Put(std::string_view s) {
        Ensure(s.size());
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }

    // out_ is sized to its capacity while writing; p_ is the write position in it.
    std::string out_;
    char* p_ = nullptr;
    char* end_ = nullptr;
    std::vector<bool> empty_;  // per open level: nothing written in it yet
    bool indented_;
    bool afterKey_ = false;
};

}  // namespace platform::json
