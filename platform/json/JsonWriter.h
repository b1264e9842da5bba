// Writes the JSON text form of saved records: the indented print, or the same text with every
// space and line feed deleted (strings included). Number and string forms are fixed by the file.
#pragma once

#include <cstdint>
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
    void Null();
    void Bool(bool v);
    void Int(int64_t v);
    void UInt(uint64_t v);
    void Double(double v);
    void Float(float v);
    void String(std::string_view utf8);

    bool indented() const { return indented_; }
    std::string& text() { return out_; }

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

private:
    void BeforeValue();
    void NewLine(size_t depth);
    void Close(char c);

    struct Level {
        bool empty = true;
    };
    std::string out_;
    std::vector<Level> stack_;
    bool indented_;
    bool afterKey_ = false;
};

}  // namespace platform::json
